// Damaged workbooks and databases: read by the reading child process, every one of them gives a
// table or a message, never a crash or a hang of the program. The damaged files are made here
// from sound ones (the program's own export and the outside Access files) by truncating them and
// overwriting bytes at places a fixed seed chooses.

#include "base/Fehler.h"
#include "output/StringGridExt.h"
#include "tables/CsvDatei.h"
#include "tables/Datenbank.h"
#include "tables/ExcelDatei.h"
#include "tables/Fremdleser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Inhalt(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

void Schreiben(const fs::path& datei, const std::string& bytes) { std::ofstream(datei, std::ios::binary) << bytes; }

// A few dozen damaged copies of `gesund`: cut short at several lengths, single bytes and runs of
// bytes changed, a block zeroed, counts made huge.
std::vector<std::string> Mutanten(const std::string& gesund, unsigned saat)
{
    std::mt19937 zufall(saat);
    const auto irgendwo = [&] { return static_cast<std::size_t>(zufall() % gesund.size()); };
    std::vector<std::string> mutanten;
    for (std::size_t laenge : {std::size_t{0}, std::size_t{1}, std::size_t{512}, gesund.size() / 4, gesund.size() / 2,
                               gesund.size() * 3 / 4, gesund.size() - 1})
        mutanten.push_back(gesund.substr(0, std::min(laenge, gesund.size())));
    for (int stellen : {1, 1, 4, 16, 16, 256}) {
        std::string m = gesund;
        for (int i = 0; i < stellen; ++i) m[irgendwo()] = static_cast<char>(zufall());
        mutanten.push_back(m);
    }
    for (int i = 0; i < 2; ++i) {
        std::string m = gesund;
        const std::size_t ab = irgendwo();
        std::fill(m.begin() + static_cast<std::ptrdiff_t>(ab), m.begin() + static_cast<std::ptrdiff_t>(std::min(ab + 512, m.size())), '\0');
        mutanten.push_back(m);
    }
    for (int i = 0; i < 2; ++i) {
        std::string m = gesund;
        for (int k = 0; k < 8; ++k) {
            const std::size_t ab = irgendwo() & ~std::size_t{3};
            for (std::size_t j = ab; j < std::min(ab + 4, m.size()); ++j) m[j] = j == ab + 3 ? '\x7F' : '\xFF';
        }
        mutanten.push_back(m);
    }
    return mutanten;
}

class BeschaedigteDateien : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = fs::temp_directory_path() / ("sim-beschaedigt-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(ordner);
        vorher = sim::Tabellenlesergrenzen();
        // Reading these small files takes a fraction of a second; a hang is cut short.
        sim::Tabellenlesergrenzen().Sekunden = 2;
    }
    void TearDown() override
    {
        sim::Tabellenlesergrenzen() = vorher;
        fs::remove_all(ordner);
    }

    // Imports the file as the table window does: the tables, then the first two of them.
    void Importieren(const fs::path& datei)
    {
        sim::TStringGridExt gitter;
        std::vector<std::string> tabellen;
        try {
            sim::LoadFromADOFile(gitter, datei.string(), tabellen);
            for (std::size_t i = 1; i < std::min<std::size_t>(tabellen.size(), 2); ++i)
                sim::FetchADOData(gitter, datei.string(), tabellen[i]);
        } catch (const sim::EFehler& e) {
            const std::string meldung = e.what();
            EXPECT_TRUE(meldung == "Verbindung fehlgeschlagen" || meldung.rfind("Tabelle ", 0) == 0) << meldung;
            ++abgelehnt;
            return;
        }
        ++gelesen;
    }
    void AlleMutantenImportieren(const std::string& gesund, const std::string& endung, unsigned saat)
    {
        const std::vector<std::string> mutanten = Mutanten(gesund, saat);
        for (std::size_t i = 0; i < mutanten.size(); ++i) {
            const fs::path datei = ordner / ("m" + std::to_string(i) + endung);
            Schreiben(datei, mutanten[i]);
            SCOPED_TRACE(datei.string());
            Importieren(datei);
        }
    }

    fs::path ordner;
    sim::TKindgrenzen vorher;
    int gelesen = 0, abgelehnt = 0;
};

TEST_F(BeschaedigteDateien, WorkbooksGiveATableOrAMessage)
{
    sim::TStringGridExt g(6, 40);
    for (int r = 0; r < 40; ++r)
        for (int c = 0; c < 6; ++c) g.SetZelle(c, r, "Zelle " + std::to_string(c) + "/" + std::to_string(r) + (c == 3 ? " äöü €" : ""));
    const fs::path gesund = ordner / "gesund.xls";
    sim::SaveToExcelFile(g, gesund.string());
    AlleMutantenImportieren(Inhalt(gesund), ".xls", 1);
    EXPECT_EQ(gelesen + abgelehnt, 17);
    EXPECT_GT(abgelehnt, 0);
}

TEST_F(BeschaedigteDateien, DatabasesGiveATableOrAMessage)
{
    const fs::path fixtures = SIM_FIXTURES;
    if (!fs::is_directory(fixtures)) GTEST_SKIP() << "folder of outside test files " << fixtures << " is absent";
    AlleMutantenImportieren(Inhalt(fixtures / "access97-tables.mdb"), ".mdb", 2);
    AlleMutantenImportieren(Inhalt(fixtures / "access2000-numeric.mdb"), ".MDB", 3);
    EXPECT_EQ(gelesen + abgelehnt, 34);
    EXPECT_GT(abgelehnt, 0);
}

TEST_F(BeschaedigteDateien, AReaderThatHangsOrAnswersTooMuchIsStopped)
{
    // Opening a FIFO waits for a writer for ever: the reading child is killed at the time limit.
    sim::Tabellenlesergrenzen().Sekunden = 0.5;
    const fs::path rohr = ordner / "Rohr.mdb";
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    try {
        sim::TabellenNamen(rohr.string());
        ADD_FAILURE() << "no error";
    } catch (const sim::EFehler& e) {
        EXPECT_STREQ(e.what(), "Tabelle Rohr.mdb nicht lesbar\nDas Lesen dauerte länger als 0.5 Sekunden und wurde abgebrochen.");
    }
    // The workbooks' own readers in the program read only regular files: refused at once.
    for (const char* name : {"Rohr.xls", "Rohr.xlsx"}) {
        const fs::path fifo = ordner / name;
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        try {
            sim::TabellenNamen(fifo.string());
            ADD_FAILURE() << "no error: " << name;
        } catch (const sim::EFehler& e) {
            EXPECT_STREQ(e.what(), "Verbindung fehlgeschlagen") << name;
        }
    }

    const fs::path fixtures = SIM_FIXTURES;
    if (!fs::is_directory(fixtures)) GTEST_SKIP() << "folder of outside test files " << fixtures << " is absent: output limit not tested";
    const std::string datenbank = (fixtures / "access97-tables.mdb").string();
    // The table with the most records: its answer is longer than the limit.
    std::string tabelle;
    std::size_t meiste = 0;
    for (const std::string& t : sim::TabellenNamen(datenbank))
        if (const std::size_t n = sim::TabelleLesen(datenbank, t).size(); n > meiste) {
            meiste = n;
            tabelle = t;
        }
    ASSERT_GT(meiste, 0u);
    sim::Tabellenlesergrenzen().Ausgabe = 10;
    try {
        sim::TabelleLesen(datenbank, tabelle);
        ADD_FAILURE() << "no error";
    } catch (const sim::EFehler& e) {
        EXPECT_NE(std::string(e.what()).find("nicht lesbar\nDie Tabelle ist größer als 10 Bytes."), std::string::npos) << e.what();
    }
}

TEST_F(BeschaedigteDateien, CsvFilesAreReadOnlyWhenRegularAndOfBoundedSize)
{
    sim::TStringGridExt g;
    const std::string riesig = std::string(100000, ';') + "\n" + std::string(200, '\n');
    Schreiben(ordner / "breit.csv", riesig); // 100000 columns x 201 rows: 20 million cells from 100 KB
    const struct {
        std::string datei, meldung;
    } faelle[] = {
        {"/dev/zero", "Die Datei /dev/zero kann nicht gelesen werden: keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)"},
        {(ordner / "breit.csv").string(),
         "Tabelle " + (ordner / "breit.csv").string() + " ist zu groß: 201 Zeilen und 100000 Spalten, höchstens 10000000 Zellen"},
    };
    for (const auto& f : faelle) {
        try {
            sim::LoadFromCSVFile(g, f.datei);
            ADD_FAILURE() << f.datei;
        } catch (const sim::EFehler& e) {
            EXPECT_EQ(e.what(), f.meldung);
        }
    }
    EXPECT_EQ(g.ColCount(), sim::TStringGridExt().ColCount()); // nothing was filled
}

} // namespace

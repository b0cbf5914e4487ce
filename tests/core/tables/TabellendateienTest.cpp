#include "base/Fehler.h"
#include "output/CalcGrid.h"
#include "output/StringGridExt.h"
#include "tables/CsvDatei.h"
#include "tables/Datenbank.h"
#include "tables/ExcelDatei.h"
#include "tables/Tabellenspeichern.h"

#include "MitOrdner.h"

#include <freexl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

using TabellendateienTest = tabellentest::MitOrdner;
using tabellentest::Inhalt;

// Every cell of the first sheet as freexl reads it, rows by "|", cells by ";".
std::string MitFreexlGelesen(const std::string& datei, std::string* blatt = nullptr)
{
    const void* h = nullptr;
    if (freexl_open(datei.c_str(), &h) != FREEXL_OK) return "(not readable)";
    const char* name = nullptr;
    freexl_get_worksheet_name(h, 0, &name);
    if (blatt) *blatt = name ? name : "";
    freexl_select_active_worksheet(h, 0);
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    freexl_worksheet_dimensions(h, &zeilen, &spalten);
    std::string text;
    for (unsigned int r = 0; r < zeilen; ++r) {
        if (r) text += '|';
        for (unsigned short c = 0; c < spalten; ++c) {
            FreeXL_CellValue v;
            freexl_get_cell_value(h, r, c, &v);
            if (c) text += ';';
            if (v.type == FREEXL_CELL_SST_TEXT || v.type == FREEXL_CELL_TEXT) text += v.value.text_value;
            else text += "(type " + std::to_string(v.type) + ")";
        }
    }
    freexl_close(h);
    return text;
}

TEST_F(TabellendateienTest, CsvRoundTripIsExact)
{
    sim::TStringGridExt g(3, 4);
    g.StrToCells("Größe;1.5;|;;x y|€;-2E-5;z");
    g.Geaendert = true;
    const std::string datei = Datei("t.csv");
    sim::SaveToCSVFile(g, datei);
    EXPECT_FALSE(g.Geaendert);
    // Every character has a place in Windows-1252: that is what the file holds.
    EXPECT_EQ(Inhalt(datei), "Gr\xF6\xDF" "e;1.5;\r\n;;x y\r\n\x80;-2E-5;z\r\n;;\r\n");

    sim::TStringGridExt h(3, 4);
    h.SetZelle(0, 3, "alt");
    sim::LoadFromCSVFile(h, datei);
    EXPECT_EQ(h.CellsToStr(), g.CellsToStr());
    sim::SaveToCSVFile(h, Datei("u.csv"));
    EXPECT_EQ(Inhalt(Datei("u.csv")), Inhalt(datei));
}

TEST_F(TabellendateienTest, CsvFilesAreWindows1252WhereTheirTextsFitAndUtf8WithAMarkOtherwise)
{
    const struct {
        const char* zellen;
        std::string datei;
    } schreiben[] = {
        {"Höhe;€ 5|a;b", "H\xF6he;\x80 5\r\na;b\r\n"},
        {"Ω in kΩ;“x”", "\xEF\xBB\xBF" "Ω in kΩ;“x”\r\n"},   // Ω has no place in Windows-1252, “ ” have
        {"a;b", "a;b\r\n"},
    };
    for (const auto& f : schreiben) {
        SCOPED_TRACE(f.zellen);
        sim::TStringGridExt g(2, 1);
        g.StrToCells(f.zellen);
        sim::SaveToCSVFile(g, Datei("t.csv"));
        EXPECT_EQ(Inhalt(Datei("t.csv")), f.datei);
        sim::TStringGridExt h(2, 1);
        sim::LoadFromCSVFile(h, Datei("t.csv"));
        EXPECT_EQ(h.CellsToStr(), g.CellsToStr()) << "reads back as written";
    }

    // What other programs write: UTF-8 with or without the mark, and Windows-1252.
    const struct {
        std::string datei;
        const char* zellen;
    } lesen[] = {
        {"H\xF6he;\x80;\x93x\x94\r\n", "Höhe;€;“x”"},
        {"\xEF\xBB\xBFHöhe;€\n", "Höhe;€"},
        {"Höhe;€\n", "Höhe;€"},
        {"\xEF\xBB\xBF\xEF\xBB\xBF;x\n", "\xEF\xBB\xBF;x"},   // only the first mark is one
        {"Gr\xF6\xDF" "e mit ü\xFC\n", "Größe mit Ã¼ü"},   // not UTF-8 as a whole: every byte is a character
    };
    for (const auto& f : lesen) {
        SCOPED_TRACE(f.zellen);
        std::ofstream(Datei("fremd.csv"), std::ios::binary) << f.datei;
        sim::TStringGridExt g(3, 1);
        sim::LoadFromCSVFile(g, Datei("fremd.csv"));
        EXPECT_EQ(g.CellsToStr(), f.zellen);
    }
}

TEST_F(TabellendateienTest, CsvLoadGrowsToTheFileAndIgnoresAFinalSemicolon)
{
    const std::string datei = Datei("t.csv");
    std::ofstream(datei, std::ios::binary) << "a;b;c;\nd\n";
    sim::TStringGridExt g(2, 1);
    sim::LoadFromCSVFile(g, datei);
    EXPECT_EQ(g.ColCount(), 3);   // "a;b;c;" has three fields
    EXPECT_EQ(g.RowCount(), 2);
    EXPECT_EQ(g.CellsToStr(), "a;b;c|d;;");

    EXPECT_THROW(sim::LoadFromCSVFile(g, Datei("fehlt.csv")), sim::EFehler);
}

TEST_F(TabellendateienTest, ExcelFileReadsBackWithTheSameCells)
{
    sim::TStringGridExt g(3, 2);
    g.StrToCells("Größe;äöüß;€ 5|1.5;;Tabelle");
    g.Geaendert = true;
    const std::string datei = Datei("t.xls");
    sim::SaveToExcelFile(g, datei);
    EXPECT_FALSE(g.Geaendert);
    std::string blatt;
    // Empty cells go out as a single blank.
    EXPECT_EQ(MitFreexlGelesen(datei, &blatt), "Größe;äöüß;€ 5|1.5; ;Tabelle");
    EXPECT_EQ(blatt, "Tabelle1");

    // And the program's own import reads what its export wrote.
    sim::TCalcGrid c;
    std::vector<std::string> tabellen;
    sim::LoadFromADOFile(c, datei, tabellen);
    EXPECT_EQ(tabellen, std::vector<std::string>{"Tabelle1"});
    EXPECT_EQ(c.CellsToStr(), "Größe;äöüß;€ 5|1.5; ;Tabelle");
}

TEST_F(TabellendateienTest, LargeExcelTablesSpanContinuedStringRecords)
{
    // 1000 x 10 different texts and one text of 6000 characters: the shared string table needs
    // several records, and the long text is split across two of them.
    sim::TStringGridExt g(10, 1000);
    for (int r = 0; r < 1000; ++r)
        for (int c = 0; c < 10; ++c) g.SetZelle(c, r, "Zelle ä" + std::to_string(c) + "/" + std::to_string(r));
    const std::string lang(6000, 'x');
    g.SetZelle(4, 500, lang);
    // Texts beyond a record's 8224 bytes, one of them in 16-bit characters: they go on in CONTINUE
    // records.
    std::string umlaute;
    for (int i = 0; i < 10000; ++i) umlaute += i % 3 ? "ä" : "z";
    g.SetZelle(0, 999, std::string(20000, 'y'));
    g.SetZelle(1, 999, umlaute);
    const std::string datei = Datei("gross.xls");
    sim::SaveToExcelFile(g, datei);
    const auto saetze = sim::TabelleLesen(datei, "Tabelle1");
    ASSERT_EQ(saetze.size(), 1000u);
    EXPECT_EQ(saetze[999][9], "Zelle ä9/999");
    EXPECT_EQ(saetze[999][0], std::string(20000, 'y'));
    EXPECT_EQ(saetze[999][1], umlaute);
    EXPECT_EQ(saetze[999][2], "Zelle ä2/999") << "the cell after the long texts";
    EXPECT_EQ(saetze[0][0], "Zelle ä0/0");
    EXPECT_EQ(saetze[500][4], lang);
    EXPECT_EQ(saetze[500][5], "Zelle ä5/500");
}

TEST_F(TabellendateienTest, ExcelExportKeepsTheOldFileAsBackup)
{
    const std::string datei = Datei("t.xls");
    sim::TStringGridExt g(1, 1);
    g.SetZelle(0, 0, "alt");
    sim::SaveToExcelFile(g, datei);
    g.SetZelle(0, 0, "neu");
    sim::SaveToExcelFile(g, datei);
    EXPECT_EQ(sim::ExcelSicherungsname(datei), Datei("t.~xls"));
    EXPECT_EQ(MitFreexlGelesen(Datei("t.~xls")), "alt");
    EXPECT_EQ(MitFreexlGelesen(datei), "neu");
}

TEST_F(TabellendateienTest, ExportsRefuseFoldersDevicesAndDanglingLinksAndTouchNothing)
{
    sim::TStringGridExt g(1, 1);
    g.SetZelle(0, 0, "neu");
    for (const char* endung : {".xls", ".csv", ".xlsx"}) {
        SCOPED_TRACE(endung);
        const std::string ordnerName = Datei(std::string("ordner") + endung);
        fs::create_directory(ordnerName);
        std::ofstream(ordnerName + "/drin.txt") << "bleibt";
        const std::string rohr = Datei(std::string("rohr") + endung);
        ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
        const std::string link = Datei(std::string("link") + endung);
        fs::create_symlink(Datei("fehlt/ziel"), link);
        const std::pair<std::string, std::string> faelle[] = {
            {ordnerName, "das ist ein Ordner."},
            {rohr, "das ist keine gewöhnliche Datei (ein Gerät, eine Pipe oder ein Socket)."},
            {link, "sie ist eine Verknüpfung auf eine nicht vorhandene Datei."},
        };
        for (const auto& [ziel, grund] : faelle) {
            try {
                sim::TabelleSpeichern(g, ziel);
                ADD_FAILURE() << ziel << " written";
            } catch (const sim::EFehler& e) {
                EXPECT_EQ(e.what(), "Die Datei " + ziel + " kann nicht geschrieben werden: " + grund);
            }
        }
        EXPECT_EQ(Inhalt(ordnerName + "/drin.txt"), "bleibt");
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_FALSE(fs::exists(Datei("fehlt")));
        for (const auto& eintrag : fs::directory_iterator(ordner))
            EXPECT_EQ(eintrag.path().string().find("~"), std::string::npos) << "no backup of " << eintrag.path();
    }
    // A link to a file is followed.
    std::ofstream(Datei("echt.csv")) << "alt";
    fs::create_symlink(Datei("echt.csv"), Datei("zeigt.csv"));
    sim::TabelleSpeichern(g, Datei("zeigt.csv"));
    EXPECT_EQ(Inhalt(Datei("echt.csv")), "neu\r\n");
}

TEST_F(TabellendateienTest, ImportFailuresCarryTheirMessages)
{
    for (const char* endung : {".xls", ".xlsx"}) {
        SCOPED_TRACE(endung);
        sim::TStringGridExt g;
        std::vector<std::string> tabellen;
        std::ofstream(Datei(std::string("kaputt") + endung)) << "no workbook";
        try {
            sim::LoadFromADOFile(g, Datei(std::string("kaputt") + endung), tabellen);
            ADD_FAILURE() << "no error";
        } catch (const sim::EFehler& e) {
            EXPECT_STREQ(e.what(), "Verbindung fehlgeschlagen");
        }
        const std::string datei = Datei(std::string("t") + endung);
        sim::TabelleSpeichern(g, datei);
        for (const std::string& d : {datei, Datei(std::string("kaputt") + endung)}) {
            try {
                sim::FetchADOData(g, d, "Tabelle2");
                ADD_FAILURE() << "no error";
            } catch (const sim::EFehler& e) {
                EXPECT_STREQ(e.what(), "Tabelle Tabelle2 nicht lesbar");
            }
        }
        // Other extensions are not database files: nothing happens.
        g.SetZelle(0, 0, "bleibt");
        sim::LoadFromADOFile(g, Datei("t.txt"), tabellen);
        EXPECT_EQ(g.GetZelle(0, 0), "bleibt");
    }
}

// The two Access files beside the repository, with the values the database tools show.
class AccessDateienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::is_directory(SIM_FIXTURES))
            GTEST_SKIP() << "folder of outside test files " << SIM_FIXTURES << " is absent: Access import not tested";
    }
    static std::string Pfad(const char* name) { return std::string(SIM_FIXTURES) + "/" + name; }
};

TEST_F(AccessDateienTest, Jet3TablesAreListedAndRead)
{
    const std::string datei = Pfad("access97-tables.mdb");
    sim::TCalcGrid g;
    std::vector<std::string> tabellen;
    sim::LoadFromADOFile(g, datei, tabellen);
    for (const char* t : {"Table1", "Table2", "Table3", "Table4", "MSysObjects"})
        EXPECT_NE(std::find(tabellen.begin(), tabellen.end(), t), tabellen.end()) << t;
    // The first table of the catalogue is a system table; Table1 is fetched by name.
    sim::FetchADOData(g, datei, "Table1");
    EXPECT_EQ(g.CellsToStr(),
              "a;b;0;0;0;0;12/12/81 00:00:00;0.0000;0|"
              "abcdefg;hijklmnop;2;222;333333333;444.555;09/21/74 00:00:00;3.5000;1");
    sim::FetchADOData(g, datei, "Table3");   // no records
    EXPECT_EQ(g.CellsToStr(), "");
}

TEST_F(AccessDateienTest, Jet4TableIsRead)
{
    const std::string datei = Pfad("access2000-numeric.mdb");
    EXPECT_NE(sim::TabellenNamen(datei), std::vector<std::string>{});
    const auto saetze = sim::TabelleLesen(datei, "test");
    ASSERT_FALSE(saetze.empty());
    EXPECT_EQ(saetze[0], (std::vector<std::string>{"some data", "1", "0", "0", "4", "-1", "1"}));
}

} // namespace

namespace {

TEST_F(TabellendateienTest, SaveDialogNamesDecideTheFormat)
{
    EXPECT_EQ(sim::TabellenDateiname("/d/lauf", 2), "/d/lauf.csv");
    EXPECT_EQ(sim::TabellenDateiname("/d/lauf", 1), "/d/lauf.xls");
    EXPECT_EQ(sim::TabellenDateiname("/d/lauf.txt", 1), "/d/lauf.txt");

    sim::TStringGridExt g(2, 1);
    g.SetZelle(0, 0, "a");
    sim::TabelleSpeichern(g, sim::TabellenDateiname(Datei("lauf"), 2));
    EXPECT_EQ(Inhalt(Datei("lauf.csv")), "a;\r\n");
    sim::TabelleSpeichern(g, Datei("LAUF.XLS"));
    EXPECT_EQ(MitFreexlGelesen(Datei("LAUF.XLS")), "a; ");
    try {
        sim::TabelleSpeichern(g, Datei("lauf.txt"));
        ADD_FAILURE() << "no error";
    } catch (const sim::EFehler& e) {
        EXPECT_EQ(e.what(), Datei("lauf.txt") + " muss die Erweiterung .xls, .xlsx oder .csv haben");
    }
    EXPECT_FALSE(fs::exists(Datei("lauf.txt")));
}

} // namespace

// The help pages: where the program finds them, the context file, and the pages as shipped: every
// block's help context opens a page, every link resolves, every page is reachable from the contents.

#include "Blocktypen.h"
#include "base/Fehler.h"
#include "model/Blockfabrik.h"
#include "model/Element.h"
#include "output/Grafikfenster.h"
#include "persistence/Hilfe.h"
#include "persistence/Programmdaten.h"
#include "base/Zeichensatz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <unistd.h>

using namespace sim;
namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(ein), {});
}

void Schreiben(const fs::path& datei, std::string_view text)
{
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << text;
}

class HilfeOrdner : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = fs::temp_directory_path() / ("sim_hilfe_" + std::to_string(::getpid()) + "_" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(ordner);
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    fs::path ordner;
};

// Every page of a help folder with its links (href and src, the fragment split off) and anchors.
struct TSeite {
    std::vector<std::pair<std::string, std::string>> Links;   // target path, fragment
    std::set<std::string> Anker;
};

std::map<fs::path, TSeite> Seiten(const fs::path& ordner)
{
    static const std::regex link(R"re((?:href|src)="([^"]*)")re");
    static const std::regex anker(R"re((?:id|name)="([^"]*)")re");
    std::map<fs::path, TSeite> seiten;
    for (const auto& e : fs::recursive_directory_iterator(ordner)) {
        if (e.path().extension() != ".html") continue;
        const std::string text = Inhalt(e.path());
        TSeite& seite = seiten[fs::relative(e.path(), ordner)];
        for (auto m = std::sregex_iterator(text.begin(), text.end(), link); m != std::sregex_iterator(); ++m) {
            const std::string ziel = (*m)[1];
            const std::size_t raute = ziel.find('#');
            seite.Links.emplace_back(ziel.substr(0, raute), raute == std::string::npos ? "" : ziel.substr(raute + 1));
        }
        for (auto m = std::sregex_iterator(text.begin(), text.end(), anker); m != std::sregex_iterator(); ++m)
            seite.Anker.insert((*m)[1]);
    }
    return seiten;
}

// The help context numbers the blocks use, also those set only once a block has been initialised
// (the graphs' common page) and those of blocks whose class is not built yet.
const std::set<int> BekannteKontexte = {1001, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020,
                                        1023, 1025, 1029, 1030, 1033, 1034, 1040, 1061, 1062, 1063, 1064, 1080};

} // namespace

TEST(Hilfe, ContextFileLines)
{
    EXPECT_EQ(HilfekontexteLesen("# Kommentar\n\n1010 bloecke/konstante.html\r\n  1001\t bloecke/element.html  \n"),
              (std::map<int, std::string>{{1001, "bloecke/element.html"}, {1010, "bloecke/konstante.html"}}));
    EXPECT_TRUE(HilfekontexteLesen("").empty());
    struct Fall {
        const char* text;
        const char* meldung;
    } faelle[] = {
        {"1010\n", "Hilfekontexte, Zeile 1: erwartet wird eine Nummer und eine Seite"},
        {"1010   \n", "Hilfekontexte, Zeile 1: erwartet wird eine Nummer und eine Seite"},
        {"# a\nK1 konstante.html\n", "Hilfekontexte, Zeile 2: erwartet wird eine Nummer und eine Seite"},
        {"10x10 a.html\n", "Hilfekontexte, Zeile 1: erwartet wird eine Nummer und eine Seite"},
        {"1010 a.html\n1010 b.html\n", "Hilfekontexte, Zeile 2: der Hilfekontext 1010 ist doppelt angegeben"},
        {"1010 ../geheim.html\n", "Hilfekontexte, Zeile 1: die Seite ../geheim.html liegt nicht im Hilfeordner"},
        {"1010 /etc/passwd\n", "Hilfekontexte, Zeile 1: die Seite /etc/passwd liegt nicht im Hilfeordner"},
        {"1010 a//b.html\n", "Hilfekontexte, Zeile 1: die Seite a//b.html liegt nicht im Hilfeordner"},
        {"1010 a\\b.html\n", "Hilfekontexte, Zeile 1: die Seite a\\b.html liegt nicht im Hilfeordner"},
    };
    for (const Fall& f : faelle) {
        try {
            HilfekontexteLesen(f.text);
            ADD_FAILURE() << f.text << " was read";
        } catch (const EFehler& e) {
            EXPECT_STREQ(e.what(), f.meldung) << f.text;
        }
    }
}

TEST_F(HilfeOrdner, FoundBesideTheProgramInstalledOrUnpacked)
{
    // installed (and the build tree): <prefix>/bin/simulation with <prefix>/share/simulation/hilfe
    Schreiben(ordner / "usr/bin/simulation", "");
    Schreiben(ordner / "usr/share/simulation/hilfe/kontexte.txt", "1010 bloecke/konstante.html\n");
    EXPECT_EQ(HilfeordnerSuchen((ordner / "usr/bin/simulation").string()), (ordner / "usr/share/simulation/hilfe").string());
    // unpacked into one folder: <folder>/simulation with <folder>/hilfe
    Schreiben(ordner / "portabel/hilfe/kontexte.txt", "");
    EXPECT_EQ(HilfeordnerSuchen((ordner / "portabel/simulation").string()), (ordner / "portabel/hilfe").string());
    // a folder without the context file is no help folder
    fs::create_directories(ordner / "leer/hilfe");
    try {
        HilfeordnerSuchen((ordner / "leer/simulation").string());
        ADD_FAILURE() << "an empty folder was taken";
    } catch (const EFehler& e) {
        EXPECT_EQ(std::string(e.what()), "Die Hilfeseiten wurden nicht gefunden (gesucht in " + (ordner / "leer").string() +
                                             "/../share/simulation/hilfe oder " + (ordner / "leer").string() + "/hilfe).");
    }
    EXPECT_EQ(HilfeordnerKandidaten("simulation"),
              (std::vector<std::string>{"./../share/simulation/hilfe", "./hilfe"})) << "started by a bare name";

    const THilfe hilfe((ordner / "usr/share/simulation/hilfe").string());
    EXPECT_EQ(hilfe.Seite(1010), (ordner / "usr/share/simulation/hilfe/bloecke/konstante.html").string());
    EXPECT_EQ(hilfe.Seite(4711), hilfe.Inhalt()) << "a number without a page opens the contents";
    EXPECT_EQ(hilfe.Inhalt(), (ordner / "usr/share/simulation/hilfe/inhalt.html").string());
    EXPECT_THROW(THilfe((ordner / "fehlt").string()), EFehler);
}

TEST(Hilfeseiten, EveryBlocksHelpContextOpensAPage)
{
    const THilfe hilfe(SIM_HILFE_QUELLE);
    std::set<int> kontexte = BekannteKontexte;
    AlleBlocktypenEintragen();
    for (int typ = 0; typ <= 23; ++typ) {
        if (!BlocktypBekannt(typ)) continue;
        kontexte.insert(BlockErzeugen(typ, 10, 10, "B1")->Hilfekontext);
    }
    for (int kontext : kontexte) {
        ASSERT_EQ(hilfe.Kontexte().count(kontext), 1u) << "no page for help context " << kontext;
        EXPECT_TRUE(fs::is_regular_file(hilfe.Seite(kontext))) << hilfe.Seite(kontext);
    }
    EXPECT_TRUE(fs::is_regular_file(hilfe.Inhalt()));
    for (const auto& [kontext, seite] : hilfe.Kontexte())
        EXPECT_TRUE(fs::is_regular_file(hilfe.Seite(kontext))) << kontext << " " << seite;
}

TEST(Hilfeseiten, EveryLinkResolvesAndEveryPageIsReachableFromTheContents)
{
    const fs::path ordner = SIM_HILFE_QUELLE;
    const std::map<fs::path, TSeite> seiten = Seiten(ordner);
    ASSERT_TRUE(seiten.count(fs::path(HilfeInhaltsseite)));
    for (const auto& [pfad, seite] : seiten) {
        const std::string text = Inhalt(ordner / pfad);
        EXPECT_TRUE(GueltigesUtf8(text)) << pfad;
        EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos) << pfad;
        EXPECT_TRUE(std::regex_search(text, std::regex("<title>[^<]+</title>"))) << pfad;
        for (const auto& [ziel, fragment] : seite.Links) {
            EXPECT_EQ(ziel.find(':'), std::string::npos) << pfad << ": the pages link nothing outside: " << ziel;
            const fs::path zielseite = ziel.empty() ? pfad : (pfad.parent_path() / ziel).lexically_normal();
            EXPECT_TRUE(fs::is_regular_file(ordner / zielseite)) << pfad << " links to the missing " << ziel;
            EXPECT_FALSE(zielseite.string().starts_with("..")) << pfad << " links out of the folder: " << ziel;
            if (!fragment.empty() && seiten.count(zielseite)) {
                EXPECT_TRUE(seiten.at(zielseite).Anker.count(fragment)) << pfad << " links to the missing anchor " << ziel << "#" << fragment;
            }
        }
    }
    // Every page can be found from the contents page.
    std::set<fs::path> erreicht = {fs::path(HilfeInhaltsseite)};
    std::vector<fs::path> offen = {fs::path(HilfeInhaltsseite)};
    while (!offen.empty()) {
        const fs::path pfad = offen.back();
        offen.pop_back();
        for (const auto& [ziel, fragment] : seiten.at(pfad).Links) {
            const fs::path zielseite = ziel.empty() ? pfad : (pfad.parent_path() / ziel).lexically_normal();
            if (seiten.count(zielseite) && erreicht.insert(zielseite).second) offen.push_back(zielseite);
        }
    }
    for (const auto& [pfad, seite] : seiten) EXPECT_TRUE(erreicht.count(pfad)) << pfad << " cannot be reached from the contents";
}

TEST_F(HilfeOrdner, ExamplesAreFoundBesideTheProgramAsTheHelpIs)
{
    Schreiben(ordner / "usr/bin/simulation", "");
    Schreiben(ordner / "usr/share/simulation/beispiele/Beispiel.SML", "");
    EXPECT_EQ(ProgrammordnerSuchen((ordner / "usr/bin/simulation").string(), Beispielordner),
              (ordner / "usr/share/simulation/beispiele").string());
    fs::create_directories(ordner / "portabel/beispiele");
    EXPECT_EQ(ProgrammordnerSuchen((ordner / "portabel/simulation").string(), Beispielordner),
              (ordner / "portabel/beispiele").string());
    EXPECT_EQ(ProgrammordnerSuchen((ordner / "leer/simulation").string(), Beispielordner), "");
    // A file of that name is no folder; with a required file, a folder without it is passed over.
    Schreiben(ordner / "datei/beispiele", "");
    EXPECT_EQ(ProgrammordnerSuchen((ordner / "datei/simulation").string(), Beispielordner), "");
    fs::create_directories(ordner / "zwei/share/simulation/hilfe");
    Schreiben(ordner / "zwei/bin/hilfe/kontexte.txt", "");
    EXPECT_EQ(ProgrammordnerSuchen((ordner / "zwei/bin/simulation").string(), "hilfe", HilfeKontextdatei),
              (ordner / "zwei/bin/hilfe").string());
    EXPECT_EQ(ProgrammordnerSuchen((ordner / "zwei/bin/simulation").string(), "hilfe"),
              (ordner / "zwei/share/simulation/hilfe").string());
}

// The program in <build>/app finds the copies the build makes of docs/hilfe and examples/, and
// they are the sources as they stand (no stale files).
TEST(Hilfeseiten, TheBuildTreeHoldsACopyWhereTheProgramLooks)
{
    const std::string programm = std::string(SIM_BUILDORDNER) + "/app/simulation";
    const struct {
        const char* name;
        fs::path quelle;
        fs::path kopie;
    } faelle[] = {{"hilfe", SIM_HILFE_QUELLE, HilfeordnerSuchen(programm)},
                  {"beispiele", SIM_BEISPIELE_QUELLE, ProgrammordnerSuchen(programm, Beispielordner)}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(fall.kopie, fs::canonical(fs::path(SIM_BUILDORDNER) / "share/simulation" / fall.name));
        std::set<fs::path> dateien;
        for (const auto& e : fs::recursive_directory_iterator(fall.quelle)) {
            if (!e.is_regular_file()) continue;
            const fs::path pfad = fs::relative(e.path(), fall.quelle);
            dateien.insert(pfad);
            EXPECT_EQ(Inhalt(fall.kopie / pfad), Inhalt(e.path())) << pfad << " differs in the build tree";
        }
        EXPECT_FALSE(dateien.empty());
        for (const auto& e : fs::recursive_directory_iterator(fall.kopie))
            if (e.is_regular_file()) {
                EXPECT_TRUE(dateien.count(fs::relative(e.path(), fall.kopie))) << e.path() << " is stale";
            }
    }
}

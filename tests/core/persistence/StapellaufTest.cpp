// The headless runner: its value lines per run, the CSV rows per step, and its exit codes.

#include "Dateibloecke.h"

#include "Stapellauf.h"
#include "blocks/Funktion.h"
#include "blocks/Random.h"
#include "blocks/Schieberegler.h"
#include "tables/Record.h"
#include "output/Haupttabelle.h"
#include "output/Tabelle.h"
#include "pascal/PascalFunktion.h"
#include "persistence/Modelldatei.h"
#include "tables/Datenbank.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>

using namespace dateibloecke;
namespace fs = std::filesystem;

namespace {

class Stapellauf : public MitOrdner<MitModell> {
protected:
    Stapellauf() : MitOrdner("sim_stapel_") {}

    // Saves the circuit as the model and runs the runner on it.
    int Starten(const std::vector<std::string>& argumente)
    {
        sim::Speichern(Modell(), dokument, umgebung);
        return Stapel(argumente);
    }
    std::string Modell() const { return (ordner / "M.SML").string(); }
    static std::string Inhalt(const fs::path& datei)
    {
        std::ifstream f(datei);
        std::stringstream inhalt;
        inhalt << f.rdbuf();
        return inhalt.str();
    }
};

TEST_F(Stapellauf, PrintsEveryNamedBlockWithAnOutputOncePerRun)
{
    // K1 with two values: two runs. F1 = K1 + Z1 feeds the store S1, the display shows S1.
    auto& k = Neu<TWert>(schaltung, "K1", "2;3");
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& f = Neu<TFunktionsblock>(schaltung, "F1");
    f.NeuerEingang();
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    auto& o = Neu<TSumme>(schaltung, ""); // unnamed, and its inputs open: not printed
    auto& a = Neu<TGespeicherteAnzeige>(schaltung, "A1");
    (void)o;
    Verbinde(k, 1, f, 1);
    Verbinde(z, 1, f, 2);
    Verbinde(f, 1, s, 1);
    Verbinde(s, 1, a, 1);
    dokument.Laufeinstellungen().deltaT = "0.5";
    dokument.Laufeinstellungen().tEnde = "2";
    dokument.Laufeinstellungen().Sekunden = true; // the runner does not pace

    ASSERT_EQ(Starten({"--batch", Modell()}), 0) << fehler.str();
    EXPECT_EQ(aus.str(), "K1 = 2\nZ1 = 2\nF1 = 4\nS1 = 3.5\n"
                         "\n"
                         "K1 = 3\nZ1 = 2\nF1 = 5\nS1 = 4.5\n");
    EXPECT_EQ(fehler.str(), "");
}

TEST_F(Stapellauf, CsvHasAHeaderAndOneRowPerStep)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    Verbinde(z, 1, s, 1);
    dokument.Laufeinstellungen().deltaT = "0.25";
    dokument.Laufeinstellungen().tAnfang = "1";
    dokument.Laufeinstellungen().tEnde = "2";
    const fs::path csv = ordner / "werte.csv";
    ASSERT_EQ(Starten({"--batch", Modell(), "--csv", csv.string()}), 0) << fehler.str();
    EXPECT_EQ(Inhalt(csv), "t;Z1;S1\n1.25;1.25;1\n1.5;1.5;1.25\n1.75;1.75;1.5\n2;2;1.75\n");
    EXPECT_EQ(aus.str(), "Z1 = 2\nS1 = 1.75\n");
}

TEST_F(Stapellauf, ALongCsvHasEveryRowOnce)
{
    // Far more rows than the runner gathers before it writes them (1 MiB), with a column that keeps
    // its value: its remembered text is copied in a block longer than these rows.
    Neu<TWert>(schaltung, "K1", "-0.375");
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    Verbinde(z, 1, s, 1);
    dokument.Laufeinstellungen().deltaT = "1";
    dokument.Laufeinstellungen().tEnde = "100000";
    const fs::path csv = ordner / "werte.csv";
    ASSERT_EQ(Starten({"--batch", Modell(), "--csv", csv.string()}), 0) << fehler.str();
    std::string erwartet = "t;K1;Z1;S1\n";
    for (int i = 1; i <= 100000; ++i)
        erwartet += std::to_string(i) + ";-0.375;" + std::to_string(i) + ";" + std::to_string(i - 1) + "\n";
    EXPECT_EQ(Inhalt(csv), erwartet);
}

TEST_F(Stapellauf, CsvColumnOfAConstantFollowsItsValueFromRunToRun)
{
    // K1's column keeps its value for a run and changes with the next: its text must follow.
    auto& k = Neu<TWert>(schaltung, "K1", "2;-0.125");
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    Verbinde(z, 1, s, 1);
    (void)k;
    dokument.Laufeinstellungen().deltaT = "0.5";
    dokument.Laufeinstellungen().tEnde = "1.5";
    const fs::path csv = ordner / "werte.csv";
    ASSERT_EQ(Starten({"--batch", Modell(), "--csv", csv.string()}), 0) << fehler.str();
    EXPECT_EQ(Inhalt(csv), "t;K1;Z1;S1\n"
                           "0.5;2;0.5;0\n1;2;1;0.5\n1.5;2;1.5;1\n"
                           "0.5;-0.125;0.5;0\n1;-0.125;1;0.5\n1.5;-0.125;1.5;1\n");
}

TEST_F(Stapellauf, ErrorsGoToStderrWithAnExitCode)
{
    Neu<TSpeicherblock>(schaltung, "S1"); // input 1 open: the store refuses to start
    struct Fall {
        std::vector<std::string> argumente;
        int code;
        std::string meldung; // the start of stderr
    } faelle[] = {
        {{"--batch", (ordner / "M.SML").string()}, 1, "Eingang 1 von Speicher S1 offen\n"},
        {{"--batch", (ordner / "fehlt.SML").string()}, 1, "Die Datei " + (ordner / "fehlt.SML").string() + " kann nicht gelesen werden"},
        {{"--batch", (ordner / "M.SML").string(), "--csv", (ordner / "nicht" / "da.csv").string()}, 1,
         "Die Datei " + (ordner / "nicht" / "da.csv").string() + " konnte nicht gespeichert werden: Datei oder Verzeichnis nicht gefunden."},
        {{"--batch", (ordner / "M.SML").string(), "--zeitlimit", "0"}, 2,
         "simulation: --zeitlimit braucht eine Zahl von Sekunden größer als 0, nicht 0\n"},
        {{"--batch", (ordner / "M.SML").string(), "--zeitlimit", "1,5"}, 2,
         "simulation: --zeitlimit braucht eine Zahl von Sekunden größer als 0, nicht 1,5\n"},
        {{"--batch", "a", "--zeitlimit"}, 2, "simulation: zu --zeitlimit fehlt die Sekundenzahl oder sie steht doppelt"},
        {{"--pascal-ausgabe", "p.txt"}, 2, "simulation: --pascal-ausgabe nur zusammen mit --batch"},
        {{"--batch"}, 2, "simulation: zu --batch fehlt der Dateiname"},
        {{"--csv", "x.csv"}, 2, "simulation: --csv nur zusammen mit --batch"},
        {{"--interpretiert"}, 2, "simulation: --interpretiert nur zusammen mit --batch"},
        {{"--batch", "a", "--batch", "b"}, 2, "simulation: zu --batch fehlt der Dateiname oder er steht doppelt"},
        {{"--batch", "a", "--schnell"}, 2, "simulation: unbekanntes Argument --schnell"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.argumente.back());
        EXPECT_EQ(Starten(f.argumente), f.code);
        EXPECT_EQ(fehler.str().substr(0, f.meldung.size()), f.meldung) << fehler.str();
        EXPECT_EQ(aus.str(), "");
    }
    EXPECT_EQ(Starten({"--batch", "a", "--help"}), 0);
    EXPECT_EQ(aus.str(), StapelHilfe());
    EXPECT_TRUE(StapelAufruf({"--batch", "m.SML"}));
    EXPECT_TRUE(StapelAufruf({"--help"}));
    // Without --batch, --csv is the runner's wrong argument, not a window without a display.
    EXPECT_TRUE(StapelAufruf({"--csv", "x.csv"}));
    EXPECT_FALSE(StapelAufruf({"m.SML"}));
}

TEST_F(Stapellauf, XlsHoldsTheMainTableAsTheTableBlockFilledIt)
{
    sim::TabellenBlocktypEintragen();
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& t = dynamic_cast<sim::TTabelle&>(schaltung.Hinzufuegen(sim::BlockErzeugen(sim::TypTabelle, 10, 10, "T1")));
    t.Stellen = 2;
    Verbinde(z, 1, t, 1);
    dokument.Laufeinstellungen().deltaT = "0.01";
    sim::Haupttabelle(schaltung).TriggerEdit.SetzeText("10");   // saved with the model, read by the runner
    const fs::path xls = ordner / "tabelle.xls";
    ASSERT_EQ(Starten({"--batch", Modell(), "--xls", xls.string()}), 0) << fehler.str();

    const auto zeilen = sim::TabelleLesen(xls.string(), "Tabelle1");
    ASSERT_EQ(zeilen.size(), 102u);
    EXPECT_EQ(zeilen[0], (std::vector<std::string>{"SchrittNr", "t", "T1"}));
    EXPECT_EQ(zeilen[1], (std::vector<std::string>{"0", "0.00", "0.00"}));
    EXPECT_EQ(zeilen[101], (std::vector<std::string>{"1000", "10.00", "10.00"}));

    // The same table as an Excel 2007+ workbook: the numbers are numbers there.
    const fs::path xlsx = ordner / "tabelle.xlsx";
    ASSERT_EQ(Starten({"--batch", Modell(), "--xlsx", xlsx.string()}), 0) << fehler.str();
    const auto mappe = sim::TabelleLesen(xlsx.string(), "Tabelle1");
    ASSERT_EQ(mappe.size(), 102u);
    EXPECT_EQ(mappe[0], (std::vector<std::string>{"SchrittNr", "t", "T1"}));
    EXPECT_EQ(mappe[101], (std::vector<std::string>{"1000", "10", "10"}));

    // A target that is a folder is refused before the run, and the folder stays as it was.
    const fs::path ordnerXls = ordner / "Ergebnisse.xls";
    fs::create_directory(ordnerXls);
    std::ofstream(ordnerXls / "drin.txt") << "bleibt";
    EXPECT_EQ(Starten({"--batch", Modell(), "--xls", ordnerXls.string()}), 1);
    EXPECT_EQ(fehler.str(), "Die Datei " + ordnerXls.string() + " kann nicht geschrieben werden: das ist ein Ordner.\n");
    EXPECT_EQ(aus.str(), "") << "nothing was run";
    EXPECT_TRUE(fs::is_regular_file(ordnerXls / "drin.txt"));
    EXPECT_FALSE(fs::exists(ordner / "Ergebnisse.~xls"));

    EXPECT_EQ(Starten({"--xls", xls.string()}), 2);
    EXPECT_EQ(fehler.str().rfind("simulation: --xls nur zusammen mit --batch", 0), 0u) << fehler.str();
    EXPECT_EQ(Starten({"--xlsx", xlsx.string()}), 2);
    EXPECT_EQ(fehler.str().rfind("simulation: --xlsx nur zusammen mit --batch", 0), 0u) << fehler.str();
}

TEST_F(Stapellauf, XlsRefusesATableTooLargeBeforeTheRun)
{
    // Z1 into the table block T1, every step from 0 to tEnde with deltaT 1: tEnde + 2 rows.
    sim::TabellenBlocktypEintragen();
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& t = schaltung.Hinzufuegen(sim::BlockErzeugen(sim::TypTabelle, 10, 10, "T1"));
    Verbinde(z, 1, t, 1);
    dokument.Laufeinstellungen().deltaT = "1";
    const fs::path xls = ordner / "tabelle.xls", csv = ordner / "werte.csv";
    std::string werte255 = "1";
    for (int i = 2; i <= 255; ++i) werte255 += ";" + std::to_string(i);
    struct Fall {
        const char* tEnde;
        std::string werte; // of a constant K1: one run and column set per value
        std::string meldung;
    } const faelle[] = {
        {"65535", "1", "65537 Zeilen und 3 Spalten"},
        {"10", werte255, "13 Zeilen und 257 Spalten"}, // one header row for K1
    };
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.meldung);
        dokument.Laufeinstellungen().tEnde = f.tEnde;
        k.Memo.Text = f.werte;
        fs::remove(xls);
        fs::remove(csv);
        EXPECT_EQ(Starten({"--batch", Modell(), "--csv", csv.string(), "--xls", xls.string()}), 1);
        EXPECT_NE(fehler.str().find("Die Tabelle würde für eine EXCEL-Datei zu groß: " + f.meldung +
                                    " (höchstens 65536 Zeilen und 256 Spalten); der Lauf unterbleibt"),
                  std::string::npos)
            << fehler.str();
        EXPECT_EQ(aus.str(), "") << "no run, no values";
        EXPECT_FALSE(fs::exists(csv)) << "no run, no CSV file";
        EXPECT_FALSE(fs::exists(xls));
    }
}

TEST_F(Stapellauf, SeedGivesTheSameRandomNumbersEveryRun)
{
    // The real random, slider, record and function blocks; the fixture's stand-ins come back after.
    BlocktypEintragen(TypRandom, &ErzeugeBlock<TRandom>);
    BlocktypEintragen(TypSchiebeRegler, &ErzeugeBlock<TSchiebeRegler>);
    BlocktypEintragen(TypFunktion, &ErzeugeBlock<TFunktion>);
    RecordEintragen();
    auto& r = dynamic_cast<TRandom&>(schaltung.Hinzufuegen(BlockErzeugen(TypRandom, 10, 10, "R1")));
    r.EinstellungSetzen({TRandom::Normal, true, "0", "1"});
    auto& s = dynamic_cast<TSchiebeRegler&>(schaltung.Hinzufuegen(BlockErzeugen(TypSchiebeRegler, 10, 10, "S1")));
    s.PositionSetzen(215); // 1.5
    auto& auto_ = dynamic_cast<TRecord&>(schaltung.Hinzufuegen(BlockErzeugen(TypRecord, 10, 10, "Auto")));
    auto_.SchluesselSetzen(0, "Masse");
    auto_.WertSetzen(0, "2,5");
    auto& f = dynamic_cast<TFunktion&>(schaltung.Hinzufuegen(BlockErzeugen(TypFunktion, 10, 10, "F1")));
    f.Memo.Text = "x1 + S1 + Auto.Masse";
    Verbinde(r, 1, f, 1);
    dokument.Laufeinstellungen().deltaT = "0.1";
    dokument.Laufeinstellungen().tEnde = "1";
    const fs::path csv = ordner / "werte.csv";
    const auto lauf = [&](const char* seed) {
        EXPECT_EQ(Starten({"--batch", Modell(), "--seed", seed, "--csv", csv.string()}), 0) << fehler.str();
        std::ifstream datei(csv);
        std::stringstream zeilen;
        zeilen << datei.rdbuf();
        return aus.str() + zeilen.str();
    };
    const std::string erster = lauf("7");
    EXPECT_EQ(lauf("7"), erster);
    EXPECT_NE(lauf("8"), erster);
    // Every step: F1 = R1 + the slider + the record's field, with R1 drawn anew.
    std::istringstream ein(lauf("7"));
    std::string zeile;
    std::set<std::string> zufall;
    while (std::getline(ein, zeile))
        if (zeile.size() > 2 && zeile[0] >= '0' && zeile[0] <= '9') {
            double t, r1, s1, f1;
            ASSERT_EQ(std::sscanf(zeile.c_str(), "%lf;%lf;%lf;%lf", &t, &r1, &s1, &f1), 4) << zeile;
            EXPECT_NEAR(f1 - r1, 1.5 + 2.5, 1e-12) << zeile;
            zufall.insert(zeile.substr(zeile.find(';')));
        }
    EXPECT_EQ(zufall.size(), 10u);
    EXPECT_EQ(Starten({"--batch", Modell(), "--seed", "-3"}), 2);
    EXPECT_EQ(fehler.str(), "simulation: --seed erwartet eine ganze Zahl von 0 bis 4294967295, nicht -3\n");
    Eintragen();
    for (int typ : {TypRandom, TypSchiebeRegler, TypRecord}) BlocktypEintragen(typ, nullptr);
}

// A clock for the time limit that advances a second at every reading, and can press Ctrl+C.
struct TSchrittuhr {
    double jetzt = 0;
    int signalBeim = -1, signal = 0;
    int gelesen = 0;
    double operator()()
    {
        if (++gelesen == signalBeim) std::raise(signal);
        return jetzt++;
    }
};

TEST_F(Stapellauf, TheTimeLimitAndSignalsStopTheRunWithTheValuesSoFar)
{
    // 2^31 steps: without a limit the runner would not end.
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    Verbinde(z, 1, s, 1);
    dokument.Laufeinstellungen().deltaT = "1";
    dokument.Laufeinstellungen().tEnde = "1e12";
    const fs::path csv = ordner / "werte.csv";
    sim::Speichern(Modell(), dokument, umgebung);

    // The limit is checked where the run processes messages, every 100 steps: the fifth check
    // finds 5 seconds gone.
    TSchrittuhr uhr;
    EXPECT_EQ(sim::Stapellauf({"--batch", Modell(), "--zeitlimit", "5", "--csv", csv.string()}, aus, fehler, std::ref(uhr)), 3);
    EXPECT_EQ(aus.str(), "Z1 = 500\nS1 = 499\n");
    EXPECT_EQ(fehler.str(), "simulation: Zeitlimit von 5 Sekunden erreicht; der Lauf endete bei t = 500, die Werte bis dahin "
                            "sind ausgegeben\n");
    std::ifstream f(csv);
    int zeilen = 0;
    for (std::string z; std::getline(f, z);) ++zeilen;
    EXPECT_EQ(zeilen, 501); // the header and the 500 steps

    for (const auto& [signal, name] : {std::pair{SIGINT, "SIGINT"}, std::pair{SIGTERM, "SIGTERM"}}) {
        aus.str("");
        fehler.str("");
        TSchrittuhr mitSignal{0, 3, signal};
        EXPECT_EQ(sim::Stapellauf({"--batch", Modell(), "--zeitlimit", "1000"}, aus, fehler, std::ref(mitSignal)), 3);
        EXPECT_EQ(fehler.str(), std::string("simulation: durch das Signal ") + name +
                                    " abgebrochen; der Lauf endete bei t = 300, die Werte bis dahin sind ausgegeben\n");
        EXPECT_EQ(aus.str(), "Z1 = 300\nS1 = 299\n");
    }
}

TEST_F(Stapellauf, PascalOutputGoesToStderrOrItsFileAndEndlessProgramsStop)
{
    sim::PascalBlockEintragen();
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& p = dynamic_cast<sim::TPascalFunktion&>(schaltung.Hinzufuegen(sim::BlockErzeugen(sim::TypPascalFunktion, 10, 10, "P1")));
    auto& a = Neu<TGespeicherteAnzeige>(schaltung, "A1");
    Verbinde(z, 1, p, 1);
    Verbinde(p, 1, a, 1);
    p.Memo.Text = "begin writeln('t = ',Z1); Result:=Z1; end;";
    dokument.Laufeinstellungen().deltaT = "1";
    dokument.Laufeinstellungen().tEnde = "2";
    ASSERT_EQ(Starten({"--batch", Modell()}), 0) << fehler.str();
    // One line per evaluation: the display's at the start and after each step, and the value
    // printed at the end.
    EXPECT_EQ(fehler.str(), "t = 0\nt = 1\nt = 2\nt = 2\n");
    const fs::path datei = ordner / "pascal.txt";
    ASSERT_EQ(Starten({"--batch", Modell(), "--pascal-ausgabe", datei.string()}), 0) << fehler.str();
    EXPECT_EQ(fehler.str(), "");
    EXPECT_EQ(Inhalt(datei), "t = 0\nt = 1\nt = 2\nt = 2\n");

    // A program that never ends is stopped by the limit at its own checks (every 100 counts),
    // already while the model is initialised.
    p.Memo.Text = "begin while 1 do Result:=Result+1; end";
    sim::Speichern(Modell(), dokument, umgebung);
    TSchrittuhr uhr;
    EXPECT_EQ(sim::Stapellauf({"--batch", Modell(), "--zeitlimit", "3"}, aus, fehler, std::ref(uhr)), 3);
    EXPECT_EQ(fehler.str().rfind("simulation: Zeitlimit von 3 Sekunden erreicht; der Lauf endete bei t = 0", 0), 0u) << fehler.str();
}

TEST_F(Stapellauf, OutputsNeverReplaceTheModelAndReplaceOldFilesOnlyWhenComplete)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    (void)z;
    sim::Speichern(Modell(), dokument, umgebung);
    const std::string modell = Inhalt(Modell());
    fs::create_symlink(Modell(), ordner / "Verweis.SML");
    const std::string csv = (ordner / "w.csv").string();
    const struct {
        std::vector<std::string> argumente;
        std::string meldung;
    } faelle[] = {
        {{"--batch", Modell(), "--csv", Modell()}, "simulation: --csv " + Modell() + " ist das Modell selbst; es würde überschrieben\n"},
        {{"--batch", Modell(), "--xls", (ordner / "Verweis.SML").string()},
         "simulation: --xls " + (ordner / "Verweis.SML").string() + " ist das Modell selbst; es würde überschrieben\n"},
        {{"--batch", (ordner / "Verweis.SML").string(), "--pascal-ausgabe", Modell()},
         "simulation: --pascal-ausgabe " + Modell() + " ist das Modell selbst; es würde überschrieben\n"},
        {{"--batch", Modell(), "--csv", csv, "--xls", csv}, "simulation: --csv und --xls nennen dieselbe Datei\n"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(Stapel(f.argumente), 2);
        EXPECT_EQ(fehler.str(), f.meldung);
    }
    EXPECT_EQ(Inhalt(Modell()), modell);

    // A run that fails leaves an existing output as it was.
    std::ofstream(csv) << "alt";
    Neu<TSpeicherblock>(schaltung, "S1"); // its input 1 is open: the run fails
    EXPECT_EQ(Starten({"--batch", Modell(), "--csv", csv}), 1);
    EXPECT_EQ(Inhalt(csv), "alt");
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), fs::directory_iterator()), 4) << "M.SML, M.~sml, Verweis.SML, w.csv";
}

} // namespace

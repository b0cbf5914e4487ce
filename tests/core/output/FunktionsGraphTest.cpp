// The function-graph block: its four rules, recording a run into a data file and reading it back,
// the data file's checks, properties, model file children, listing lines and its edits.

#include "Blockhilfen.h"

#include "base/Dateipfade.h"
#include "base/Zahltext.h"
#include "model/Eigenschaften.h"
#include "output/Funktionsdatei.h"
#include "output/FunktionsGraph.h"
#include "output/FunktionsGraphSetzen.h"
#include "output/Graphdaten.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <unistd.h>

using namespace blocktest;
namespace fs = std::filesystem;

namespace {

TGraphdaten Stuetzwerte(long double xMin, long double deltaX, std::vector<long double> werte)
{
    TGraphdaten d;
    d.xMin = xMin;
    d.deltaX = deltaX;
    d.Werte = std::move(werte);
    d.xMax = xMin + (d.n() - 1) * deltaX;
    if (!d.Werte.empty()) {
        d.yMin = *std::min_element(d.Werte.begin(), d.Werte.end());
        d.yMax = *std::max_element(d.Werte.begin(), d.Werte.end());
    }
    return d;
}

TEST(Graphdaten, RulesAtTheirEdges)
{
    const TGraphdaten d = Stuetzwerte(0, 1, {0, 10, 20});
    const TGraphdaten quadrat = Stuetzwerte(0, 1, {0, 1, 4, 9});
    const TGraphdaten gemischt = Stuetzwerte(0, 1, {3, -1, 4, 1, 5});
    struct Fall {
        const TGraphdaten& daten;
        int typ, radius;
        long double x, erwartet;
    };
    const Fall faelle[] = {
        {d, LineareInterpolation, 1, 0.5L, 5},
        {d, LineareInterpolation, 1, 2, 20},
        {d, LineareInterpolation, 1, 2.1L, 0},
        {d, LineareInterpolation, 1, -0.01L, 0},
        {d, Treppenfunktion, 1, 0.49L, 0},
        {d, Treppenfunktion, 1, 0.5L, 10},
        {d, Treppenfunktion, 1, -0.5L, 0},     // half a step before the first sample: still it
        {d, Treppenfunktion, 1, 2.5L, 20},     // xMax + deltaX/2 exactly: the last sample
        {d, Treppenfunktion, 1, 2.6L, 0},
        {d, Treppenfunktion, 1, -0.6L, 0},
        {gemischt, GleitendeMittelwerte, 1, 2, 4},      // u = 2, r = 1: only y2 has weight
        {gemischt, GleitendeMittelwerte, 1, 4, 5},      // the last sample
        {gemischt, GleitendeMittelwerte, 0, 2, 4},      // radius 0 counts as 1: no 0/0
        {gemischt, GleitendeMittelwerte, -3, 1, -1},
        {gemischt, GleitendeSplines, 1, 4, 5},
        {quadrat, 4, 1, 1, 0},                          // no such rule
        {quadrat, -1, 1, 1, 0},
        // Two samples: every rule above the step function interpolates linearly.
        {Stuetzwerte(0, 2, {1, 3}), GleitendeSplines, 1, 1, 2},
        {Stuetzwerte(0, 2, {1, 3}), GleitendeMittelwerte, 5, 0.5L, 1.5L},
        {Stuetzwerte(0, 2, {1, 3}), 9, 1, 1, 2},
        {Stuetzwerte(0, 1, {7}), LineareInterpolation, 1, 0, 0}, // fewer than two samples
        {Stuetzwerte(0, 0, {7, 8}), LineareInterpolation, 1, 0, 0}, // no step
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Funktionswert(f.daten, f.x, f.typ, f.radius), f.erwartet) << "typ " << f.typ << " r " << f.radius << " x " << f.x;
    for (int typ = 0; typ <= 3; ++typ) {
        EXPECT_EQ(Funktionswert(gemischt, std::numeric_limits<long double>::quiet_NaN(), typ, 2), 0) << typ;
        EXPECT_EQ(Funktionswert(gemischt, std::numeric_limits<long double>::infinity(), typ, 2), 0) << typ;
    }
}

TEST(Graphdaten, BlendedParabolasAreExactForAQuadratic)
{
    const TGraphdaten d = Stuetzwerte(0, 1, {0, 1, 4, 9});
    for (int i = 0; i <= 300; ++i) {
        const long double x = i / 100.0L;
        EXPECT_NEAR(static_cast<double>(Funktionswert(d, x, GleitendeSplines, 1)), static_cast<double>(x * x), 1e-15) << x;
    }
}

TEST(Graphdaten, ARangeLongerThanTheSamplesReadsNoSampleBeyondThem)
{
    // A range that does not match the samples (xMax = tEnde after a run of fewer steps, in memory):
    // every rule answers from the samples there are, near the end the last one.
    TGraphdaten elf = Stuetzwerte(0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    elf.xMax = 10.7L;
    EXPECT_EQ(Funktionswert(elf, 11.2L, Treppenfunktion, 1), 10);
    TGraphdaten sechs = Stuetzwerte(0, 1, {0, 1, 2, 3, 4, 5});
    sechs.xMax = 10;
    for (int typ = 0; typ <= 3; ++typ) {
        const long double y = Funktionswert(sechs, 8, typ, 1);
        EXPECT_TRUE(std::isfinite(y)) << typ;
        EXPECT_EQ(y, 5) << typ;
    }
}

// A source whose value the test sets.
class TVorgabe : public TBauElement {
public:
    TVorgabe() : TBauElement(TypEcke, 0, 1, 0, 0, "V1") {}
    void Init() override {}
    long double GetA() override { return Wert; }
    bool CanRandomAccess(int) override { return true; }
    long double GetfutA(int n) override { return Wert + n; }
    long double Wert = 0;
};

class FunktionsGraph : public MitBloecken {
protected:
    void SetUp() override
    {
        MitBloecken::SetUp();
        ordner = fs::temp_directory_path() / ("sim_fgraph_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::string Pfad(const std::string& name) const { return (ordner / name).string(); }
    void Schreiben(const std::string& name, const std::string& text) const { std::ofstream(ordner / name, std::ios::binary) << text; }
    std::string Lesen(const std::string& name) const
    {
        std::ifstream f(ordner / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // The block reads `name` from the folder.
    std::string DateiLaden(TFunktionsGraph& block, const std::string& name)
    {
        block.DateiEdit.Text = name;
        block.Dateiverzeichnis = ordner.string();
        return FehlerVon([&] { block.DateiLaden(); });
    }

    fs::path ordner;
    TFunktionsGraph& graph = Erzeuge<TFunktionsGraph>(TypFunktionsGraph, "F1");
};

TEST_F(FunktionsGraph, AppliesItsSamplesToItsInputOrPassesItOnWhileRecording)
{
    auto& quelle = testbloecke::Neu<TVorgabe>(schaltung);
    Verbinde(quelle, 1, graph, 1);
    graph.Daten = Stuetzwerte(0, 1, {0, 10, 20});
    quelle.Wert = 0.5L;
    EXPECT_EQ(graph.GetA(), 5);
    EXPECT_EQ(graph.GetfutA(1), 15) << "f of the source's future value";
    graph.mittelwertTyp = Treppenfunktion;
    EXPECT_EQ(graph.GetA(), 10);
    graph.Init();
    EXPECT_TRUE(graph.Vorausberechenbar);

    graph.AufnahmeCB.Checked = true;
    quelle.Wert = 123.25L;
    EXPECT_EQ(graph.GetA(), 123.25L);
    EXPECT_EQ(graph.GetfutA(2), 125.25L);

    graph.Trennen(1);
    EXPECT_FALSE(graph.CanRandomAccess(0));
    EXPECT_EQ(FehlerVon([&] { graph.GetA(); }), "Eingang 1 von FunktionsGraph F1 offen");
}

TEST_F(FunktionsGraph, InitRefusesWhatCannotWork)
{
    auto& quelle = testbloecke::Neu<TVorgabe>(schaltung);
    auto& ziel = testbloecke::Neu<testbloecke::TRekorder>(schaltung, "A1");
    Verbinde(quelle, 1, graph, 1);
    EXPECT_EQ(FehlerVon([&] { graph.Init(); }), "(kein Fehler)") << "an unused output needs no samples";
    Verbinde(graph, 1, ziel, 1);
    graph.Daten = Stuetzwerte(0, 1, {4});
    EXPECT_EQ(FehlerVon([&] { graph.Init(); }), "Graph F1\n\rhat weniger als 2 Daten");
    graph.AufnahmeCB.Checked = true;
    EXPECT_EQ(FehlerVon([&] { graph.Init(); }), "Graph F1\n\rhat keinen Dateinamen.");
}

TEST_F(FunktionsGraph, ARecordedRunReadsBackWithItsTimeBase)
{
    // tEnde no whole number of steps (10 steps of 1 over 0 .. 10.5), and a run aborted after
    // 5 steps: the file's range ends at the last step recorded.
    auto& zeit = testbloecke::Neu<testbloecke::TZeitblock>(schaltung, "Z1");
    auto& ziel = testbloecke::Neu<testbloecke::TRekorder>(schaltung, "A1");
    Verbinde(zeit, 1, graph, 1);
    Verbinde(graph, 1, ziel, 1);
    graph.AufnahmeCB.Checked = true;
    graph.DateiEdit.Text = "aufnahme.dat";
    graph.Dateiverzeichnis = ordner.string();
    struct Fall {
        const char* tEnde;
        int schritte; // -1: the whole run
        long double xMax;
        int n;
    };
    for (const Fall& f : {Fall{"10.5", -1, 10, 11}, Fall{"10", 5, 5, 6}}) {
        Lauffelder("0", f.tEnde, "1");
        if (f.schritte < 0) {
            lauf.Starten();
        } else {
            schaltung.Initialisieren();
            for (int i = 0; i < f.schritte; ++i) schaltung.Takt();
            schaltung.Abschliessen(); // the end of an aborted run
        }
        EXPECT_EQ(graph.Daten.xMax, f.xMax) << "in memory too";

        TFunktionsGraph& wieder = Erzeuge<TFunktionsGraph>(TypFunktionsGraph, "F2");
        ASSERT_EQ(DateiLaden(wieder, "aufnahme.dat"), "(kein Fehler)");
        EXPECT_EQ(wieder.Daten.xMin, 0);
        EXPECT_EQ(wieder.Daten.xMax, f.xMax);
        EXPECT_EQ(wieder.Daten.deltaX, 1);
        ASSERT_EQ(wieder.Daten.n(), f.n);
        // At every sample point each rule gives the value recorded there: the time itself.
        for (int typ = 0; typ <= 3; ++typ)
            for (int k = 0; k < f.n; ++k) EXPECT_EQ(Funktionswert(wieder.Daten, k, typ, 1), k) << f.tEnde << " typ " << typ;
        EXPECT_EQ(wieder.Daten.yMin, 0);
        EXPECT_EQ(wieder.Daten.yMax, f.n - 1);
        schaltung.Entfernen(&wieder);
    }
    EXPECT_EQ(Lesen("aufnahme.dat"), "xMin=0\nxMax=5\n0\n1\n2\n3\n4\n5") << "no line end after the last sample";
    EXPECT_EQ(FunktionsdatenAusText(Lesen("aufnahmeKopie.dat")).Werte.size(), 11u) << "the file of the run before";
    // Closing the model ends every block again: the file written stays, and so does its backup.
    schaltung.Abschliessen();
    EXPECT_EQ(FunktionsdatenAusText(Lesen("aufnahmeKopie.dat")).Werte.size(), 11u);
}

TEST_F(FunktionsGraph, ARecordingGoesIntoTheModelsFolder)
{
    auto& quelle = testbloecke::Neu<TVorgabe>(schaltung);
    Verbinde(quelle, 1, graph, 1);
    dokument.DateiSetzen(Pfad("Modell.SML"));
    graph.AufnahmeCB.Checked = true;
    graph.DateiEdit.Text = "messung.dat";
    graph.Dateiverzeichnis = "/woanders";
    quelle.Wert = 2.5L;
    Lauffelder("0", "2", "1");
    lauf.Starten();
    EXPECT_EQ(graph.Dateiverzeichnis, ordner.string());
    EXPECT_EQ(Lesen("messung.dat"), "xMin=0\nxMax=2\n2.5\n2.5\n2.5");
}

TEST_F(FunktionsGraph, DataFileChecks)
{
    Schreiben("gut.dat", "xMin=1\nxMax=3\n5\n6\n8\n\n");
    Schreiben("eins.dat", "xMin=0\nxMax=1\n5\n");
    Schreiben("gleich.dat", "xMin=2\nxMax=2\n5\n6\n");
    Schreiben("verkehrt.dat", "xMin=3\nxMax=1\n5\n6\n");
    Schreiben("text.dat", "xMin=0\nxMax=1\n5\nfünf\n");
    Schreiben("gut.txt", "xMin=0\nxMax=1\n5\n6\n");
    const std::string o = ordner.string();
    const std::pair<const char*, std::string> faelle[] = {
        {"gut.dat", "(kein Fehler)"},   // a trailing empty line holds no sample
        {"gut.txt", "F1 :Falsches Datei-Format "},
        {"*.dat", "F1 : Keine Daten gewählt "},
        {"fehlt.dat", "F1 : Datei " + o + "/fehlt.dat existiert nicht "},
        {"eins.dat", o + "/eins.dat hat weniger als 2 Daten"},
        {"gleich.dat", "F1 : In Datei " + o + "/gleich.dat ist xMax nicht größer als xMin"},
        {"verkehrt.dat", "F1 : In Datei " + o + "/verkehrt.dat ist xMax nicht größer als xMin"},
        {"text.dat", "Lesefehler in Datei " + o + "/text.dat: 'fünf' ist kein gültiger Gleitkommawert"},
    };
    for (const auto& [name, meldung] : faelle) EXPECT_EQ(DateiLaden(graph, name), meldung) << name;
    // A refused file leaves the samples read before.
    ASSERT_EQ(DateiLaden(graph, "gut.dat"), "(kein Fehler)");
    const TGraphdaten gut = graph.Daten;
    EXPECT_EQ(gut, Stuetzwerte(1, 1, {5, 6, 8}));
    EXPECT_EQ(graph.DefLabel.Text, "Def=[1,3]");
    DateiLaden(graph, "verkehrt.dat");
    EXPECT_EQ(graph.Daten, gut);

    // While recording nothing is read: the run settings are the range.
    graph.AufnahmeCB.Checked = true;
    Lauffelder("2", "7", "0.5");
    EXPECT_EQ(DateiLaden(graph, "fehlt.dat"), "(kein Fehler)");
    EXPECT_EQ(graph.Daten.xMin, 2);
    EXPECT_EQ(graph.Daten.xMax, 7);
    EXPECT_EQ(graph.Daten.deltaX, 0.5L);
}

TEST_F(FunktionsGraph, Properties)
{
    graph.Daten = Stuetzwerte(-1, 0.5L, {2, 4, 3});
    TEigenschaften e;
    graph.GetEigenschaften(e);
    EXPECT_EQ(e.Lesen("xMin"), "-1");
    EXPECT_EQ(e.Lesen("xMax"), "0");
    EXPECT_EQ(e.Lesen("deltaX"), "0.5");
    EXPECT_EQ(e.Lesen("yMin"), "2");
    EXPECT_EQ(e.Lesen("yMax"), "4");
    EXPECT_EQ(e.Lesen("mittelwertTyp"), "lineare Interpolation");
    EXPECT_EQ(e.AuswahlVon("mittelwertTyp"),
              (std::vector<std::string>{"keine (Treppenfunktion)", "lineare Interpolation", "gleitende quadratische Splines",
                                        "gleitende Mittelwerte"}));
    EXPECT_EQ(e.Lesen("mittelwertRadius"), "1");

    e.Schreiben("mittelwertTyp", "gleitende Mittelwerte");
    e.Schreiben("mittelwertRadius", "4");
    e.Schreiben("xMin", "99"); // shown only
    EXPECT_TRUE(graph.SetEigenschaften(e));
    EXPECT_EQ(graph.mittelwertTyp, GleitendeMittelwerte);
    EXPECT_EQ(graph.mittelwertRadius, 4);
    EXPECT_EQ(graph.Daten.xMin, -1);

    e.Schreiben("mittelwertRadius", "0");
    graph.SetEigenschaften(e);
    EXPECT_EQ(graph.mittelwertRadius, 1);
    ASSERT_EQ(fenster.meldungen.size(), 1u);
    EXPECT_EQ(fenster.meldungen[0], "mittelwertRadius muss mindestens 1 sein; 1 wird verwendet.");

    e.Schreiben("mittelwertTyp", "kubisch");
    e.Schreiben("mittelwertRadius", "3");
    EXPECT_EQ(FehlerVon([&] { graph.SetEigenschaften(e); }), "'kubisch' ist kein gültiger Integerwert");
    EXPECT_EQ(graph.mittelwertRadius, 1) << "nothing applied from a refused set";
}

TEST_F(FunktionsGraph, ModelFileChildren)
{
    graph.Daten = Stuetzwerte(0, 0.25L, {1, 2, 3});
    graph.DateiEdit.Text = "kurve.dat";
    graph.Dateiverzeichnis = "unter";
    graph.mittelwertTyp = GleitendeSplines;
    graph.mittelwertRadius = 3;
    graph.Stellen = 4;
    std::vector<std::string> zeilen;
    graph.Store(zeilen);
    const std::vector<std::string> kinder(zeilen.begin() + 1, zeilen.end());
    EXPECT_EQ(kinder, (std::vector<std::string>{"    <Stellen>4</Stellen>", "    <FileName>unter/kurve.dat</FileName>",
                                                "    <xMin>0</xMin>", "    <xMax>0.5</xMax>", "    <record>0</record>",
                                                "    <mittelwertTyp>2</mittelwertTyp>", "    <mittelwertRadius>3</mittelwertRadius>"}));

    // Read back: the path stays below the model's folder whatever the file says.
    const std::pair<const char*, const char*> pfade[] = {
        {"unter/kurve.dat", "/modelle/unter"},
        {"C:\\Progs\\Simulation\\Schaltungen\\sinus.dat", "/modelle"},
        {"..\\..\\etc\\geheim.dat", "/modelle"},
        {"/etc/geheim.dat", "/modelle"},
        {"*.dat", "/modelle"},
    };
    for (const auto& [gespeichert, verzeichnis] : pfade) {
        TFunktionsGraph& b = Erzeuge<TFunktionsGraph>(TypFunktionsGraph, "F9");
        b.Laden(TKinder{{"Stellen", "2"}, {"FileName", gespeichert}, {"xMin", "1"}, {"xMax", "2"}, {"record", "1"},
                        {"mittelwertTyp", "3"}, {"mittelwertRadius", "0"}});
        b.Geladen("/modelle/M.SML"); // recording: nothing is read
        EXPECT_EQ(b.Dateiverzeichnis, verzeichnis) << gespeichert;
        EXPECT_EQ(b.DateiEdit.Text, DateinameVon(gespeichert)) << gespeichert;
        EXPECT_TRUE(b.AufnahmeCB.Checked);
        EXPECT_EQ(b.mittelwertTyp, 3);
        EXPECT_EQ(b.mittelwertRadius, 1);
        EXPECT_EQ(b.Stellen, 2);
        schaltung.Entfernen(&b);
    }

    // Written relative to the model's folder when the file lies in it; else only its name.
    dokument.DateiSetzen("/modelle/M.SML");
    graph.Dateiverzeichnis = "/modelle/daten";
    zeilen.clear();
    graph.Store(zeilen);
    EXPECT_EQ(zeilen[2], "    <FileName>daten/kurve.dat</FileName>");
    graph.Dateiverzeichnis = "/anderswo";
    zeilen.clear();
    graph.Store(zeilen);
    EXPECT_EQ(zeilen[2], "    <FileName>kurve.dat</FileName>");
}

TEST_F(FunktionsGraph, ListingLines)
{
    graph.Daten = Stuetzwerte(0, 1, {1, 2, 3});
    graph.DateiEdit.Text = "kurve.dat";
    TTextliste offen;
    graph.Ausgeben(offen);
    EXPECT_EQ(offen.Zeilen, (std::vector<std::string>{"FunktionsGraph F1", " Definitionsbereich: xMin = 0 , xMax = 2"}));

    auto& quelle = testbloecke::Neu<TVorgabe>(schaltung);
    Verbinde(quelle, 1, graph, 1);
    TTextliste verbunden;
    graph.Ausgeben(verbunden);
    ASSERT_EQ(verbunden.Zeilen.size(), 2u);
    EXPECT_EQ(verbunden.Zeilen[0], "FunktionsGraph F1 = f([var:V1@-1]),  f gegeben durch die Wertetabelle: kurve.dat");
}

TEST_F(FunktionsGraph, EditsAreUndoable)
{
    graph.Daten = Stuetzwerte(0, 1, {1, 2});
    ASSERT_TRUE(dokument.Ausfuehren(AufnahmeSetzen(graph, true)));
    EXPECT_EQ(graph.Farbe, FarbeHellgruen);
    EXPECT_EQ(graph.AufnahmeCB.Schriftfarbe, FarbeRot);
    EXPECT_FALSE(graph.DateiEdit.NurLesen);
    EXPECT_EQ(graph.DefLabel.Text, "");
    EXPECT_FALSE(dokument.Ausfuehren(AufnahmeSetzen(graph, true))) << "no change, no edit";

    EXPECT_TRUE(dokument.Ausfuehren(AufnahmedateiSetzen(graph, "messung")));
    EXPECT_EQ(graph.DateiEdit.Text, "messung.dat") << "the name of the file the recording writes";
    for (const char* name : {"../messung.dat", "a/b.dat", "..\\x.dat"})
        EXPECT_NE(FehlerVon([&] { dokument.Ausfuehren(AufnahmedateiSetzen(graph, name)); }).find("darf keinen Ordner enthalten"), std::string::npos)
            << name;
    EXPECT_EQ(graph.DateiEdit.Text, "messung.dat");

    const TGraphdaten neu = Stuetzwerte(5, 2, {7, 8, 9});
    ASSERT_TRUE(dokument.Ausfuehren(AufnahmeSetzen(graph, false)));
    ASSERT_TRUE(dokument.Ausfuehren(GraphUebernehmen(graph, neu, "/daten/kurve.dat")));
    EXPECT_EQ(graph.Daten, neu);
    EXPECT_EQ(graph.DateiEdit.Text, "kurve.dat");
    EXPECT_EQ(graph.Dateiverzeichnis, "/daten");
    EXPECT_EQ(graph.DefLabel.Text, "Def=[5,9]");
    EXPECT_TRUE(graph.DateiEdit.NurLesen);
    EXPECT_NE(graph.Farbe, FarbeHellgruen);

    for (int i = 0; i < 4; ++i) ASSERT_TRUE(dokument.Rueckgaengig());
    EXPECT_EQ(graph.Daten, Stuetzwerte(0, 1, {1, 2}));
    EXPECT_EQ(graph.DateiEdit.Text, "*.dat");
    EXPECT_FALSE(graph.AufnahmeCB.Checked);
    EXPECT_EQ(graph.DefLabel.Text, "Def=[0,1]");
    EXPECT_FALSE(dokument.Geaendert());
}

TEST_F(FunktionsGraph, ANewBlockTakesTheModelsTimeRange)
{
    Lauffelder("1", "4", "0.25");
    TFunktionsGraph& b = Erzeuge<TFunktionsGraph>(TypFunktionsGraph, "F2");
    EXPECT_EQ(b.Daten.xMin, 1);
    EXPECT_EQ(b.Daten.xMax, 4);
    EXPECT_EQ(b.Daten.deltaX, 0.25L);
    EXPECT_EQ(b.DefLabel.Text, "[,]");
    EXPECT_EQ(b.DateiEdit.Text, "*.dat");
}

} // namespace

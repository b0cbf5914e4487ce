#include "output/BalkenGraph.h"
#include "output/Grafik.h"
#include "output/Display.h"
#include "output/Grafikfenster.h"

#include "Folge.h"
#include "Blockhilfen.h"
#include "MitGrafikfenstern.h"
#include "Testbloecke.h"
#include "Testhilfen.h"
#include "Zeichenprotokoll.h"
#include "model/Eigenschaften.h"
#include "model/Gespeichert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace sim;
using namespace testbloecke;
using zeichenprotokoll::TProtokollFlaeche;

namespace {

class Graphen : public MitGrafikfenstern {
protected:
    void SetUp() override
    {
        MitGrafikfenstern::SetUp();
        fenster.tEnde.text = "5";
    }

    // Initialise and step as the run loop does, with the windows drawn anew first.
    void Laufen()
    {
        Fensterliste(schaltung).AlleNeuZeichnen();
        flaeche.Leeren();
        schaltung.Initialisieren();
        for (int i = 0; i < lauf_.AnzahlSchritte || i < 5; ++i) schaltung.Takt();
        schaltung.Abschliessen();
    }
};

} // namespace

TEST_F(Graphen, ACurveLeavingThePlotIsInterruptedAndResumesWithTheSecondPointBack)
{
    auto& quelle = Neu<TFolge>(schaltung, "F1", std::vector<long double>{1, 2, 20, 3, 4, 5});
    auto& graph = Neu<TZeitGraph>(schaltung, 100, 100, "Z1");
    Verbinde(quelle, 1, graph, 1);
    Laufen();
    TGrafik& g = Fensterliste(schaltung).Eingebaut(FensterZeit).Grafik;
    ASSERT_EQ(flaeche.linien.size(), 3u);
    auto punkt = [&](long double t, long double y) { return std::pair{g.XPixel(t), g.YPixel(y)}; };
    const std::pair<std::pair<int, int>, std::pair<int, int>> erwartet[] = {
        {punkt(0, 1), punkt(1, 2)}, {punkt(3, 3), punkt(4, 4)}, {punkt(4, 4), punkt(5, 5)}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& l = flaeche.linien[i];
        EXPECT_EQ(std::pair(l.x1, l.y1), erwartet[i].first) << i;
        EXPECT_EQ(std::pair(l.x2, l.y2), erwartet[i].second) << i;
        EXPECT_EQ(l.breite, dokument.Modelleinstellungen().GraphStrichstaerke);
    }
    ASSERT_EQ(flaeche.texte.size(), 1u);
    EXPECT_EQ(flaeche.texte[0].text, "Z1:") << "the legend entry of the start initialisation";
}

// What a surface received, as one comparable text.
std::string Gezeichnet(const TProtokollFlaeche& f)
{
    std::string s;
    for (const auto& l : f.linien) s += "L" + std::to_string(l.x1) + "," + std::to_string(l.y1) + "," + std::to_string(l.x2) + "," +
                                        std::to_string(l.y2) + "," + std::to_string(l.farbe) + "," + std::to_string(l.breite) + ";";
    for (const auto& t : f.texte) s += "T" + std::to_string(t.x) + "," + std::to_string(t.y) + "," + t.text + ";";
    for (const auto& r : f.rechtecke)
        s += "R" + std::to_string(r.l) + "," + std::to_string(r.o) + "," + std::to_string(r.r) + "," + std::to_string(r.u) + ";";
    for (const auto& p : f.pixel) s += "P" + std::to_string(p.x) + "," + std::to_string(p.y) + ";";
    return s;
}

TEST_F(Graphen, APlotDrawsItsRunAgainAtAnotherSizeAsARunAtThatSizeWould)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1;2");
    auto& zeit = Neu<TZeitGraph>(schaltung, 100, 100, "Z1");
    auto& punkte = Neu<TZeitGraph>(schaltung, 100, 200, "Z2");
    punkte.GraphVerbinden = false;
    auto& quelle = Neu<TFolge>(schaltung, "F1", std::vector<long double>{1, 2, 20, 3, 4, 5});
    auto& xy = Neu<TXYGraph>(schaltung, 100, 300, "XY1");
    auto& balken = Neu<TBalkenGraph>(schaltung, 100, 400, "B1");
    Verbinde(quelle, 1, zeit, 1);
    Verbinde(k, 1, punkte, 1);
    Verbinde(quelle, 1, xy, 1);
    Verbinde(k, 1, xy, 2);
    Verbinde(quelle, 1, balken, 1);
    // Two runs of a sweep: the curves, their parameter labels, discs, legends and bars.
    const auto zweiLaeufe = [&] {
        Fensterliste(schaltung).AlleNeuZeichnen();
        schaltung.Initialisieren();
        for (int lauf = 0; lauf < 2; ++lauf) {
            for (int i = 0; i < 5; ++i) schaltung.Takt();
            if (lauf == 0) {
                ASSERT_TRUE(schaltung.NaechsterLauf(true));
            }
        }
        schaltung.Abschliessen();
    };
    // One surface per window, so that each window's drawing can be compared by itself.
    const auto& liste = Fensterliste(schaltung).Fenster();
    std::vector<TProtokollFlaeche> gross(liste.size(), TProtokollFlaeche(900, 640)), klein(liste.size());
    for (std::size_t i = 0; i < liste.size(); ++i) liste[i]->Grafik.Image = &gross[i];
    zweiLaeufe();
    std::vector<std::string> direkt;
    for (const auto& f : gross) direkt.push_back(Gezeichnet(f));
    EXPECT_NE(direkt[0].find("K1 = 1"), std::string::npos);

    for (std::size_t i = 0; i < liste.size(); ++i) liste[i]->Grafik.Image = &klein[i];
    zweiLaeufe();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        SCOPED_TRACE(liste[i]->Caption);
        TGrafik& g = liste[i]->Grafik;
        EXPECT_NE(Gezeichnet(klein[i]), direkt[i]);
        gross[i].Leeren();
        g.Image = &gross[i];
        g.Skalieren();
        EXPECT_TRUE(g.Wiederholen());
        EXPECT_EQ(Gezeichnet(gross[i]), direkt[i]) << "replayed at 900 x 640";
    }

    // On another surface the plot stays as it is: its scale, its legend position, its image.
    TGrafik& g = Fensterliste(schaltung).Eingebaut(FensterZeit).Grafik;
    const long double faktor = g.xFaktor;
    const int legende = g.LegendeX;
    TProtokollFlaeche datei(900, 640);
    EXPECT_TRUE(g.Wiedergeben(datei));
    EXPECT_FALSE(datei.linien.empty());
    EXPECT_EQ(g.xFaktor, faktor);
    EXPECT_EQ(g.LegendeX, legende);
    EXPECT_EQ(g.Image, &gross[0]);
}

TEST_F(Graphen, APlotThatKeptTooManyStepsCannotDrawThemAgainUntilItIsCleared)
{
    TGrafik& g = Fensterliste(schaltung).Eingebaut(FensterZeit).Grafik;
    g.MaxSchritte = 3;
    Fensterliste(schaltung).Eingebaut(FensterZeit).NeuZeichnen();   // the grid: one step
    g.Strecke(1, 1, 2, 2, 5);
    g.Strecke(2, 2, 3, 1, 5);
    EXPECT_TRUE(g.Vollstaendig());
    g.Strecke(3, 1, 4, 4, 5);
    EXPECT_FALSE(g.Vollstaendig());
    flaeche.Leeren();
    EXPECT_FALSE(g.Wiederholen());
    TProtokollFlaeche datei;
    EXPECT_FALSE(g.Wiedergeben(datei));
    EXPECT_TRUE(flaeche.rechtecke.empty() && flaeche.linien.empty() && datei.rechtecke.empty()) << "nothing drawn";
    g.Loeschen();
    EXPECT_TRUE(g.Vollstaendig());
    EXPECT_TRUE(g.Wiederholen());
}

// "Bereich anpassen" after a run whose values lay mostly outside the ranges: the ranges fit every
// value, and the picture is the one a run at those ranges draws, the parts that were outside too.
TEST_F(Graphen, FittedRangesShowTheWholeRunAsARunAtThoseRangesWould)
{
    auto& quelle = Neu<TFolge>(schaltung, "F1", std::vector<long double>{5, 40, 100, 60, -3, 20});
    auto& zeit = Neu<TZeitGraph>(schaltung, 100, 100, "Z1");
    auto& punkte = Neu<TZeitGraph>(schaltung, 100, 200, "Z2");
    punkte.GraphVerbinden = false;
    Verbinde(quelle, 1, zeit, 1);
    Verbinde(quelle, 1, punkte, 1);
    TGrafikFenster& f = Fensterliste(schaltung).Eingebaut(FensterZeit);
    TProtokollFlaeche eigene(600, 400); // this window's drawing alone
    f.Grafik.Image = &eigene;
    const auto lauf = [&] {
        eigene.Leeren();
        Fensterliste(schaltung).AlleNeuZeichnen();
        schaltung.Initialisieren();
        for (int i = 0; i < 5; ++i) schaltung.Takt();
        schaltung.Abschliessen();
    };
    lauf();
    const std::string xMin = f.xMinText, xMax = f.xMaxText;
    EXPECT_EQ(f.yMaxText, "10");
    eigene.Leeren();
    ASSERT_TRUE(f.BereichAnpassen());
    EXPECT_EQ(f.yMinText, "-20");
    EXPECT_EQ(f.yMaxText, "120");
    EXPECT_EQ(f.xMinText, xMin) << "the x range follows the run's time range";
    EXPECT_EQ(f.xMaxText, xMax);
    const std::string angepasst = Gezeichnet(eigene);
    lauf();
    EXPECT_EQ(angepasst, Gezeichnet(eigene));
    EXPECT_EQ(std::count_if(eigene.linien.begin(), eigene.linien.end(), [](const auto& l) { return l.breite == 2; }), 5)
        << "every step joined";

    // Without "autom." x fits too; an empty plot has nothing to fit.
    f.xAutomatisch = false;
    ASSERT_TRUE(f.BereichAnpassen());
    EXPECT_EQ(f.xMinText, "-0.5");
    EXPECT_EQ(f.xMaxText, "5.5");
    f.Grafik.Loeschen();
    EXPECT_FALSE(f.BereichAnpassen());

    // A bar window fits x and y to its bars; its x field is two classes short of what it shows.
    TGrafikFenster& b = Fensterliste(schaltung).Eingebaut(FensterBalken);
    TProtokollFlaeche balken(600, 400);
    b.Grafik.Image = &balken;
    b.BereicheAnwenden(true);
    b.Grafik.Balken(0, 1, 0, 20, 5);
    b.Grafik.Balken(39, 40, 0, 40, 5);
    ASSERT_TRUE(b.BereichAnpassen());
    EXPECT_EQ(b.xMinText, "-5");
    EXPECT_EQ(b.xMaxText, "43");
    EXPECT_EQ(b.yMinText, "-5");
    EXPECT_EQ(b.yMaxText, "45");
    EXPECT_EQ(b.Grafik.xMax, 45);
}

// Many steps on one pixel: drawn again at the fitted, finer ranges the curve has no gaps.
TEST_F(Graphen, ADenseCurveDrawnAgainAtFinerRangesStaysJoined)
{
    std::vector<long double> werte;
    for (int i = 0; i <= 400; ++i) werte.push_back(2 + std::sin(i / 40.0L));
    auto& quelle = Neu<TFolge>(schaltung, "F1", werte);
    auto& zeit = Neu<TZeitGraph>(schaltung, 100, 100, "Z1");
    Verbinde(quelle, 1, zeit, 1);
    TGrafikFenster& f = Fensterliste(schaltung).Eingebaut(FensterZeit);
    TProtokollFlaeche eigene(600, 400);
    f.Grafik.Image = &eigene;
    f.xAutomatisch = false;
    f.xMinText = "0";
    f.xMaxText = "4000"; // ten steps to a pixel
    f.yMinText = "-100";
    f.yMaxText = "1000";
    Fensterliste(schaltung).AlleNeuZeichnen();
    schaltung.Initialisieren();
    for (int i = 0; i < 400; ++i) schaltung.Takt();
    schaltung.Abschliessen();
    eigene.Leeren();
    ASSERT_TRUE(f.BereichAnpassen());
    EXPECT_EQ(f.yMinText, "0.8");
    EXPECT_EQ(f.yMaxText, "3.2");
    std::vector<zeichenprotokoll::TLinie> kurve;
    for (const auto& l : eigene.linien)
        if (l.breite == 2) kurve.push_back(l);
    ASSERT_GT(kurve.size(), 20u);
    for (std::size_t i = 1; i < kurve.size(); ++i)
        ASSERT_TRUE(kurve[i].x1 == kurve[i - 1].x2 && kurve[i].y1 == kurve[i - 1].y2) << "gap before segment " << i;
}

TEST_F(Graphen, UnconnectedPointsAreDiscsOfTwiceThePenWidth)
{
    auto& quelle = Neu<TFolge>(schaltung, "F1", std::vector<long double>{1, 2, 20, 3, 4, 5});
    auto& graph = Neu<TZeitGraph>(schaltung, 100, 100, "Z1");
    graph.GraphVerbinden = false;
    graph.GraphFarbe = 99;
    Verbinde(quelle, 1, graph, 1);
    Laufen();
    EXPECT_TRUE(flaeche.linien.empty());
    EXPECT_EQ(flaeche.pixel.size(), 4u * 13u) << "four points inside, 13 pixels each for diameter 4";
}

TEST_F(Graphen, XYGraphPlotsInputTwoOverInputOneWithItsSourcesInTheLegend)
{
    auto& x = Neu<TFolge>(schaltung, "X", std::vector<long double>{0, 1, 2, 3, 4, 5});
    auto& y = Neu<TFolge>(schaltung, "Y", std::vector<long double>{0, 1, 4, 9, 16, 25});
    auto& graph = Neu<TXYGraph>(schaltung, 100, 100, "XY1");
    Verbinde(x, 1, graph, 1);
    Verbinde(y, 1, graph, 2);
    Laufen();
    TGrafik& g = Fensterliste(schaltung).Eingebaut(FensterXY).Grafik;
    ASSERT_EQ(flaeche.linien.size(), 3u) << "(3,9) is the last point inside y -1..10";
    EXPECT_EQ(flaeche.linien[2].x2, g.XPixel(3));
    EXPECT_EQ(flaeche.linien[2].y2, g.YPixel(9));
    ASSERT_EQ(flaeche.texte.size(), 1u);
    EXPECT_EQ(flaeche.texte[0].text, "XY1 ( X  ,  Y ):");
}

TEST_F(Graphen, HelpContextsBeforeAndAfterTheFirstInitialisation)
{
    auto& quelle = Neu<TFolge>(schaltung, "F1", std::vector<long double>{1, 2, 3, 4, 5, 6});
    TDisplay& zeit = Neu<TZeitGraph>(schaltung, 100, 100, "Z1");
    TDisplay& xy = Neu<TXYGraph>(schaltung, 100, 200, "XY1");
    TDisplay& balken = Neu<TBalkenGraph>(schaltung, 100, 300, "B1");
    Verbinde(quelle, 1, zeit, 1);
    Verbinde(quelle, 1, xy, 1);
    Verbinde(quelle, 1, xy, 2);
    Verbinde(quelle, 1, balken, 1);
    const std::pair<TDisplay*, int> vorher[] = {{&zeit, 1001}, {&xy, 1023}, {&balken, 1061}};
    for (const auto& [graph, kontext] : vorher) EXPECT_EQ(graph->Hilfekontext, kontext) << graph->GetBezeichner();
    Laufen();
    for (const auto& [graph, kontext] : vorher) EXPECT_EQ(graph->Hilfekontext, 1016) << graph->GetBezeichner();
}

TEST_F(Graphen, AnOpenInputAbortsTheInitialisation)
{
    Neu<TZeitGraph>(schaltung, 100, 100, "Z1");
    EXPECT_NE(FehlerVon([&] { schaltung.Initialisieren(); }), "(kein Fehler)");
}

TEST_F(Graphen, EverySweepRunLabelsItsCurveEnd)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1;2");
    auto& graph = Neu<TZeitGraph>(schaltung, 100, 100, "Z1");
    Verbinde(k, 1, graph, 1);
    schaltung.Initialisieren();
    for (int i = 0; i < 5; ++i) schaltung.Takt();
    flaeche.Leeren();
    EXPECT_TRUE(schaltung.NaechsterLauf(true));
    ASSERT_EQ(flaeche.texte.size(), 1u);
    EXPECT_EQ(flaeche.texte[0].text, "K1 = 1");
    EXPECT_EQ(flaeche.texte[0].x, graph.LetztesX - 20);
    EXPECT_EQ(flaeche.texte[0].y, graph.LetztesY - 5);

    // A curve that ended at the right edge keeps its label inside the picture.
    TGrafik& g = Fensterliste(schaltung).Eingebaut(FensterZeit).Grafik;
    flaeche.Leeren();
    g.ParameterBeschriften(flaeche.Breite() - 5, 100, {"K1 = 2"});
    ASSERT_EQ(flaeche.texte.size(), 1u);
    EXPECT_EQ(flaeche.texte[0].x, flaeche.Breite() - flaeche.TextBreite("K1 = 2") - 2);
}

TEST_F(Graphen, ConnectingIsAYesNoPropertyWithItsPickList)
{
    TZeitGraph graph(0, 0, "Z1");
    TEigenschaften editor;
    graph.GetEigenschaften(editor);
    EXPECT_EQ(editor.Lesen("GraphVerbinden"), "ja");
    EXPECT_EQ(editor.AuswahlVon("GraphVerbinden"), (std::vector<std::string>{"ja", "nein"}));
    editor.Schreiben("GraphVerbinden", "nein");
    graph.SetEigenschaften(editor);
    EXPECT_FALSE(graph.GraphVerbinden);
    editor.Schreiben("GraphVerbinden", "vielleicht");
    EXPECT_EQ(FehlerVon([&] { graph.SetEigenschaften(editor); }), "'vielleicht' ist kein gültiger Boolescher Wert");
}

TEST_F(Graphen, ChildrenOfTheModelFileComeBack)
{
    Fensterliste(schaltung).Neu(FensterZeit, "0", "10").Caption = "a<b";
    TZeitGraph graph(40, 80, "Z1");
    graph.Verknuepfen(*Fensterliste(schaltung).Suchen("a<b"));
    graph.GraphFarbe = 255;
    graph.GraphVerbinden = false;
    graph.Stellen = 3;
    std::vector<std::string> zeilen;
    graph.Store(zeilen);
    ASSERT_EQ(zeilen.size(), 5u);
    EXPECT_EQ(zeilen[0], "  <ZeitGraph Typ=\"8\" Bezeichner=\"Z1\" X=\"40\" Y=\"80\">");
    EXPECT_EQ(zeilen[1], "    <Stellen>3</Stellen>");
    EXPECT_EQ(zeilen[2], "    <Color>255</Color>");
    EXPECT_EQ(zeilen[3], "    <Grafik>akleinerb</Grafik>");
    EXPECT_EQ(zeilen[4], "    <GraphVerbinden>nein</GraphVerbinden>");

    testhilfen::TKinderliste kinder;
    kinder.kinder_ = {{"Stellen", "3"}, {"Color", "255"}, {"Grafik", "akleinerb"}, {"GraphVerbinden", "nein"}};
    auto& geladen = Neu<TZeitGraph>(schaltung, 0, 0, "Z2"); // in a document, which has the windows
    geladen.Laden(kinder);
    EXPECT_EQ(geladen.Stellen, 3);
    EXPECT_EQ(geladen.GraphFarbe, 255u);
    EXPECT_EQ(geladen.GrafikName, "a<b");
    EXPECT_EQ(geladen.Grafik, &Fensterliste(schaltung).Suchen("a<b")->Grafik);
    EXPECT_FALSE(geladen.GraphVerbinden);

    kinder.kinder_ = {{"Stellen", "6"}, {"Color", "0"}, {"Grafik", "fehlt"}, {"GraphVerbinden", "irgendwas"}};
    geladen.Laden(kinder);
    EXPECT_TRUE(geladen.GraphVerbinden) << "only \"nein\" means no";
    EXPECT_EQ(geladen.Grafik, &Fensterliste(schaltung).Eingebaut(FensterZeit).Grafik) << "an unknown caption falls back to the built-in window";
    kinder.kinder_ = {{"Stellen", "x"}};
    EXPECT_NE(FehlerVon([&] { geladen.Laden(kinder); }), "(kein Fehler)");
}

TEST_F(Graphen, EquationsListingNamesTheTermsTheyPlot)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& zeit = Neu<TZeitGraph>(schaltung, 0, 0, "Z1");
    auto& xy = Neu<TXYGraph>(schaltung, 0, 0, "X1");
    Verbinde(k, 1, zeit, 1);
    Verbinde(k, 1, xy, 2);
    blocktest::TTextliste liste;
    zeit.Ausgeben(liste);
    xy.Ausgeben(liste);
    ASSERT_EQ(liste.Zeilen.size(), 2u);
    EXPECT_EQ(liste.Zeilen[0], "Z1 = Graph(t,[" + termtest::Baum(*k.AusgangsTerm()) + "](t))");
    EXPECT_EQ(liste.Zeilen[1], "X1 = Graph((t), [" + termtest::Baum(*k.AusgangsTerm()) + "](t))") << "an open input is left out";
}

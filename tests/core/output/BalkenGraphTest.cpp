#include "output/BalkenGrafikFenster.h"
#include "output/BalkenGraph.h"
#include "output/Grafikfenster.h"

#include "Folge.h"
#include "MitGrafikfenstern.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace sim;
using namespace testbloecke;
using zeichenprotokoll::TProtokollFlaeche;

namespace {

class Balken : public MitGrafikfenstern {
protected:
    TBalkenGrafikFenster& Eingebaut() { return static_cast<TBalkenGrafikFenster&>(Fensterliste(schaltung).Eingebaut(FensterBalken)); }

    // A bar graph fed by a source with these values (werte[0] is the value at the start).
    TBalkenGraph& GraphMit(std::vector<long double> werte, const std::string& name = "B1")
    {
        auto& quelle = Neu<TFolge>(schaltung, "F" + name, std::move(werte));
        auto& graph = Neu<TBalkenGraph>(schaltung, 100, 100, name);
        Verbinde(quelle, 1, graph, 1);
        return graph;
    }
    // The whole run loop over `schritte` steps, with the windows drawn anew first.
    void Starten(int schritte)
    {
        fenster.tEnde.text = std::to_string(schritte);
        Fensterliste(schaltung).AlleNeuZeichnen();
        flaeche.Leeren();
        TSimulationslauf lauf(schaltung, fenster);
        lauf.Starten();
    }
    const std::string& Zelle(int spalte, int zeile) { return Eingebaut().Tabelle.Cells(spalte, zeile); }
};

long double Wert(const std::string& zelle)
{
    long double v = -1;
    EXPECT_TRUE(TextAlsZahl(zelle, v)) << zelle;
    return v;
}

} // namespace

TEST_F(Balken, TheWizardsDefaultsGiveElevenUnitClassesWithTheirMiddlesAsLegends)
{
    TBalkenGrafikFenster& f = Eingebaut();
    EXPECT_EQ(f.Caption, "Balken-Grafik");
    EXPECT_EQ(Zelle(0, 0), "Zählbedingung");
    EXPECT_EQ(Zelle(1, 0), "Legende");
    EXPECT_EQ(Zelle(2, 0), "Häufigkeit");
    EXPECT_EQ(f.Tabelle.ColCount(), 3);
    EXPECT_EQ(f.Tabelle.RowCount(), 101);
    EXPECT_EQ(f.Tabelle.ColWidth(0), 200);
    EXPECT_EQ(f.Tabelle.ColWidth(1), 50);
    EXPECT_EQ(f.Tabelle.ColWidth(2), 70);

    f.AssistentAnwenden();
    for (int k = 0; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k);
        EXPECT_EQ(Zelle(0, k + 1), "(" + n + "<=x) and (x<" + n + "+1)");
        EXPECT_EQ(Zelle(1, k + 1), n + ".5");
    }
    EXPECT_EQ(Zelle(0, 12), "");
    EXPECT_EQ(f.Klassenzeilen().size(), 11u);
    EXPECT_EQ(f.Klassenzeilen()[0], "(0<=x) and (x<0+1);0.5");

    // The bounds are rounded (ties to even); a legend that does not parse is left out; an end
    // below the start does nothing.
    f.kVonText = "2.5", f.kBisText = "3.6", f.BxText = "x=k", f.LText = "k+";
    f.AssistentAnwenden();
    EXPECT_EQ(Zelle(0, 1), "x=2");
    EXPECT_EQ(Zelle(0, 2), "x=3");
    EXPECT_EQ(Zelle(0, 3), "x=4");
    EXPECT_EQ(Zelle(1, 1), "0.5") << "the legend of the earlier class stays";
    f.kVonText = "5", f.kBisText = "4";
    f.AssistentAnwenden();
    EXPECT_EQ(Zelle(0, 1), "x=2");
    f.kVonText = "a";
    EXPECT_EQ(FehlerVon([&] { f.AssistentAnwenden(); }), LiesZahlMeldung("kVon", "a", "Balken-Grafik"));
}

TEST_F(Balken, ClassesCountTheirValuesAndRelativeFrequenciesAreSharesOfTheValuesCounted)
{
    // werte[0] is the start value, which only the time-value mode shows; steps 1..n are counted.
    const std::vector<long double> innen = {99, 0, 0.5, 1, 2.5, 2.7, 10, 10.99, 3};
    const std::vector<long double> auch_aussen = {99, 0, 11, -3, 5.5, 1e30};
    struct Fall {
        const char* name;
        int modus;
        std::vector<long double> werte;
        std::vector<int> zaehler;       // per class 0..10 ([k, k + 1))
    };
    const Fall faelle[] = {
        {"absolute", BalkenAbsolut, innen, {2, 1, 2, 1, 0, 0, 0, 0, 0, 0, 2}},
        {"relative", BalkenRelativ, innen, {2, 1, 2, 1, 0, 0, 0, 0, 0, 0, 2}},
        {"relative with values outside every class", BalkenRelativ, auch_aussen, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        schaltung.AllesLoeschen();
        TBalkenGrafikFenster& f = Eingebaut();
        f.AssistentAnwenden();
        f.Modus = fall.modus;
        GraphMit(fall.werte);
        const int n = static_cast<int>(fall.werte.size()) - 1;
        Starten(n);
        ASSERT_TRUE(fenster.meldungen.empty());
        ASSERT_EQ(f.AnzahlKlassen, 11);
        EXPECT_EQ(Zelle(2, 0), "B1");
        long double summe = 0;
        for (int k = 0; k <= 10; ++k) {
            const long double erwartet = fall.modus == BalkenAbsolut ? fall.zaehler[k] : static_cast<long double>(fall.zaehler[k]) / n;
            EXPECT_EQ(Zelle(2, k + 1), TBalkenGraph::Zelltext(erwartet)) << "class " << k;
            summe += Wert(Zelle(2, k + 1));
        }
        const int gezaehlt = std::accumulate(fall.zaehler.begin(), fall.zaehler.end(), 0);
        if (fall.modus == BalkenAbsolut) EXPECT_EQ(summe, gezaehlt);
        else EXPECT_NEAR(summe, static_cast<long double>(gezaehlt) / n, 1e-5);
        if (fall.werte == innen && fall.modus == BalkenRelativ) {
            EXPECT_NEAR(summe, 1, 1e-5) << "every value lies in a class";
        }
        // One bar per class after the run, over [i, i + 1].
        ASSERT_GE(flaeche.rechtecke.size(), 11u);
        const auto& letzter = flaeche.rechtecke.back();
        EXPECT_EQ(letzter.l, f.Grafik.XPixel(11));
        EXPECT_EQ(letzter.r, f.Grafik.XPixel(12));
    }
    EXPECT_EQ(TBalkenGraph::Zelltext(0.5), "  0.500000");
    EXPECT_EQ(TBalkenGraph::Zelltext(2), "  2.000000");
}

TEST_F(Balken, TheTimeValueModeDrawsOneBarPerStepFromTheBase)
{
    TBalkenGrafikFenster& f = Eingebaut();
    f.yMinText = "0.5";
    GraphMit({1, 2, 3, 4}).GraphFarbe = 77;
    Starten(3);
    ASSERT_TRUE(fenster.meldungen.empty());
    std::vector<zeichenprotokoll::TRecht> balken;
    for (const auto& r : flaeche.rechtecke)
        if (r.farbe == 77) balken.push_back(r);
    ASSERT_EQ(balken.size(), 4u) << "the start value and three steps";
    const TGrafik& g = f.Grafik;
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(balken[t].l, g.XPixel(t));
        EXPECT_EQ(balken[t].r, g.XPixel(t + 1));
        EXPECT_EQ(balken[t].o, g.YPixel(t + 1));
        EXPECT_EQ(balken[t].u, g.YPixel(0.5)) << "the base is Ymin when that is above 0";
    }
    EXPECT_EQ(Zelle(2, 1), "") << "no counting in this mode";
}

TEST_F(Balken, BarsBeyondTheRangeAreCutAtThePlotsEdges)
{
    TBalkenGrafikFenster& f = Eingebaut();
    f.xMaxText = "20";
    // Below Ymin (0), above Ymax (10), inside, and a step beyond the x range (at t = 23).
    GraphMit({-4, 30, 5, 6}).GraphFarbe = 77;
    fenster.tAnfang.text = "0";
    Starten(3);
    ASSERT_TRUE(fenster.meldungen.empty());
    std::vector<zeichenprotokoll::TRecht> balken;
    for (const auto& r : flaeche.rechtecke)
        if (r.farbe == 77) balken.push_back(r);
    ASSERT_EQ(balken.size(), 4u);
    const TGrafik& g = f.Grafik;
    const int unten = flaeche.Hoehe() - g.RandUnten;
    EXPECT_EQ(balken[0].o, g.YPixel(0));
    EXPECT_EQ(balken[0].u, unten) << "a negative value stops at the plot's bottom edge, above the x numbers";
    EXPECT_EQ(balken[1].o, g.RandOben) << "a value above the range stops at the top edge";
    EXPECT_EQ(balken[1].u, g.YPixel(0));
    EXPECT_EQ(balken[2].o, g.YPixel(5));
    for (const auto& r : balken) {
        EXPECT_GE(r.l, g.RandLinks);
        EXPECT_LE(r.r, flaeche.Breite() - g.RandRechts);
        EXPECT_GE(r.o, g.RandOben);
        EXPECT_LE(r.u, unten);
    }

    // A bar wholly outside the plot draws nothing.
    flaeche.Leeren();
    f.Grafik.Balken(25, 26, 0, 5, 77);
    f.Grafik.Balken(1, 2, -5, -3, 77);
    EXPECT_TRUE(flaeche.rechtecke.empty());
}

TEST_F(Balken, TheXNumbersBelongToTheTimeModeAndTheClassLegendsToTheCountingModes)
{
    TBalkenGrafikFenster& f = Eingebaut();
    f.AssistentAnwenden();
    auto texte = [&] {
        std::vector<std::string> t;
        for (const auto& text : flaeche.texte)
            if (text.y > 400 - f.Grafik.RandUnten) t.push_back(text.text);
        return t;
    };
    f.NeuZeichnen();
    EXPECT_EQ(f.Grafik.xMax, 12) << "Xmin 0 and Xmax 10 plot x from 0 to 12";
    const std::vector<std::string> zahlen = texte();
    EXPECT_NE(std::find(zahlen.begin(), zahlen.end(), "12"), zahlen.end());
    EXPECT_EQ(std::find(zahlen.begin(), zahlen.end(), "0.5"), zahlen.end());

    flaeche.Leeren();
    f.Modus = BalkenAbsolut;
    f.NeuZeichnen();
    std::vector<std::string> legenden;
    for (int k = 0; k <= 10; ++k) legenden.push_back(ZahlAlsText(k + 0.5L));
    EXPECT_EQ(texte(), legenden);
    const auto& erste = flaeche.texte[flaeche.texte.size() - 11];
    EXPECT_EQ(erste.x, f.Grafik.XPixel(1.5L) - 9) << "\"0.5\" centred on the middle of class 1";
}

TEST_F(Balken, ASweepWritesEachRunIntoItsOwnColumnsUnderItsParameterValues)
{
    TBalkenGrafikFenster& f = Eingebaut();
    f.AssistentAnwenden();
    f.Modus = BalkenAbsolut;
    auto& k = Neu<TWert>(schaltung, "K1", "0;5");
    auto& verschoben = Neu<TSumme>(schaltung, "S1");
    auto& quelle = Neu<TFolge>(schaltung, "F1", std::vector<long double>{0, 1, 1, 2});
    Verbinde(k, 1, verschoben, 1);
    Verbinde(quelle, 1, verschoben, 2);
    auto& b1 = Neu<TBalkenGraph>(schaltung, 0, 0, "B1");
    auto& b2 = Neu<TBalkenGraph>(schaltung, 0, 0, "B2");
    Verbinde(verschoben, 1, b1, 1);   // K1 + source
    Verbinde(quelle, 1, b2, 1);       // the source alone
    EXPECT_EQ(f.AnzahlBalkenGraphen, 2);
    EXPECT_EQ(b2.ErsteSpalte, 3);
    Starten(3);
    ASSERT_TRUE(fenster.meldungen.empty()) << fenster.meldungen[0];

    EXPECT_EQ(f.KopfZeilen, 1);
    EXPECT_EQ(f.Laeufe, 2);
    EXPECT_EQ(f.Tabelle.FixedRows, 2);
    const std::vector<std::string> kopf = {"K1", "", "0", "", "5", ""};
    const std::vector<std::string> titel = {"Zählbedingung B(x)", "Legende", "B1", "B2", "B1", "B2"};
    ASSERT_EQ(f.Tabelle.ColCount(), 6);
    for (int s = 0; s < 6; ++s) {
        EXPECT_EQ(Zelle(s, 0), kopf[s]) << s;
        EXPECT_EQ(Zelle(s, 1), titel[s]) << s;
    }
    EXPECT_EQ(Zelle(0, 2), "(0<=x) and (x<0+1)") << "the classes moved below the parameter row";
    // Run 1: B1 and B2 see 1, 1, 2. Run 2: B1 sees 6, 6, 7 and B2 again 1, 1, 2 (not added up).
    struct Erwartet {
        int spalte, klasse, anzahl;
    };
    for (const Erwartet& e : {Erwartet{2, 1, 2}, Erwartet{2, 2, 1}, Erwartet{2, 6, 0}, Erwartet{3, 1, 2}, Erwartet{3, 2, 1},
                              Erwartet{4, 1, 0}, Erwartet{4, 6, 2}, Erwartet{4, 7, 1}, Erwartet{5, 1, 2}, Erwartet{5, 2, 1}})
        EXPECT_EQ(Zelle(e.spalte, 1 + 1 + e.klasse), TBalkenGraph::Zelltext(e.anzahl)) << "column " << e.spalte << " class " << e.klasse;

    // A second start keeps the classes where they are.
    Starten(3);
    EXPECT_EQ(f.KopfZeilen, 1);
    EXPECT_EQ(Zelle(0, 2), "(0<=x) and (x<0+1)");
    EXPECT_EQ(Zelle(0, 3), "(1<=x) and (x<1+1)");
}

TEST_F(Balken, DeletingABarGraphTakesAColumnAndTheOthersMoveUpAtTheNextRun)
{
    TBalkenGrafikFenster& f = Eingebaut();
    f.AssistentAnwenden();
    f.Modus = BalkenAbsolut;
    auto& b1 = GraphMit({0, 1}, "B1");
    auto& b2 = GraphMit({0, 2}, "B2");
    auto& b3 = GraphMit({0, 3}, "B3");
    EXPECT_EQ(f.AnzahlBalkenGraphen, 3);
    EXPECT_EQ(f.Tabelle.ColCount(), 5);
    EXPECT_EQ(b3.ErsteSpalte, 4);
    schaltung.Entfernen(&b1);
    EXPECT_EQ(f.AnzahlBalkenGraphen, 2);
    EXPECT_EQ(f.Tabelle.ColCount(), 4);
    EXPECT_EQ(f.TabellenBreite, 4 * f.Tabelle.DefaultColWidth + 30);
    Starten(1);
    EXPECT_EQ(b2.ErsteSpalte, 2);
    EXPECT_EQ(b3.ErsteSpalte, 3);
    EXPECT_EQ(Zelle(2, 0), "B2");
    EXPECT_EQ(Zelle(3, 0), "B3");
    EXPECT_EQ(Zelle(2, 3), TBalkenGraph::Zelltext(1)) << "B2 counted its 2 in class [2, 3)";
    EXPECT_EQ(Zelle(3, 4), TBalkenGraph::Zelltext(1));
}

TEST_F(Balken, ConditionsReadXAsAWholeWordAndOneThatDoesNotCompileStopsTheRun)
{
    TBalkenGrafikFenster& f = Eingebaut();
    f.Modus = BalkenAbsolut;
    // The x of "exp" stays a letter of the function name; "x" alone is the value.
    f.Tabelle.SetCells(0, 1, "exp(0)<=x");
    f.Tabelle.SetCells(0, 3, "x>2");   // row 2 stays empty: a class that counts nothing
    GraphMit({0, 0.5, 1, 3});
    Starten(3);
    ASSERT_TRUE(fenster.meldungen.empty()) << fenster.meldungen[0];
    EXPECT_EQ(f.AnzahlKlassen, 3);
    EXPECT_EQ(Zelle(2, 1), TBalkenGraph::Zelltext(2));
    EXPECT_EQ(Zelle(2, 2), TBalkenGraph::Zelltext(0));
    EXPECT_EQ(Zelle(2, 3), TBalkenGraph::Zelltext(1));
    EXPECT_TRUE(f.Zaehlt(3, 2.5));
    EXPECT_FALSE(f.Zaehlt(3, 2));
    EXPECT_FALSE(f.Zaehlt(4, 2.5)) << "no such class";

    f.Tabelle.SetCells(0, 2, "x<<");
    EXPECT_NE(FehlerVon([&] { f.KlassenUebersetzen(); }), "(kein Fehler)");
    f.Modus = BalkenZeitwert;
    EXPECT_EQ(FehlerVon([&] { f.KlassenUebersetzen(); }), "(kein Fehler)") << "the time values need no conditions";
}

TEST_F(Balken, ABarGraphMovesWithItsWindowAndBackWhenTheWindowCloses)
{
    TBalkenGrafikFenster& eingebaut = Eingebaut();
    auto& zwei = static_cast<TBalkenGrafikFenster&>(Fensterliste(schaltung).Neu(FensterBalken, "0", "10"));
    zwei.Grafik.Image = &flaeche;
    EXPECT_EQ(zwei.Caption, "Balken-Grafik 2");
    auto& b = GraphMit({0, 1});
    EXPECT_EQ(b.Fenster, &eingebaut);
    EXPECT_EQ(eingebaut.AnzahlBalkenGraphen, 1);
    b.Verknuepfen(zwei);
    EXPECT_EQ(eingebaut.AnzahlBalkenGraphen, 0);
    EXPECT_EQ(zwei.AnzahlBalkenGraphen, 1);
    zwei.AssistentAnwenden();
    zwei.Modus = BalkenAbsolut;
    Starten(1);
    EXPECT_EQ(zwei.Tabelle.Cells(2, 2), TBalkenGraph::Zelltext(1)) << "the new window's mode and classes govern";
    EXPECT_EQ(Zelle(2, 2), "");
    Fensterliste(schaltung).Schliessen(zwei, schaltung);
    EXPECT_EQ(b.Fenster, &eingebaut);
    EXPECT_EQ(b.GrafikName, "Balken-Grafik");
    EXPECT_EQ(eingebaut.AnzahlBalkenGraphen, 1);
}

TEST_F(Balken, ClearingRestoresTheFirstLayoutAndClassRowsComeBackForTheModelFile)
{
    TBalkenGrafikFenster& f = Eingebaut();
    f.KlassenzeilenSetzen({"x<1;a", "(1<=x) and (x<2);", "x>=2"});
    EXPECT_EQ(Zelle(0, 2), "(1<=x) and (x<2)");
    EXPECT_EQ(Zelle(1, 1), "a");
    EXPECT_EQ(f.AnzahlKlassen, 3);
    EXPECT_EQ(f.Klassenzeilen(), (std::vector<std::string>{"x<1;a", "(1<=x) and (x<2);", "x>=2;"}));
    // A gap stays a gap, so that the classes after it keep their bars.
    f.Tabelle.SetCells(0, 2, "");
    const std::vector<std::string> mitLuecke = {"x<1;a", ";", "x>=2;"};
    EXPECT_EQ(f.Klassenzeilen(), mitLuecke);
    f.KlassenzeilenSetzen(mitLuecke);
    EXPECT_EQ(Zelle(0, 3), "x>=2");
    EXPECT_EQ(f.AnzahlKlassen, 3);
    f.Tabelle.SetColCount(7);
    f.KopfZeilen = 2;
    Fensterliste(schaltung).AlleZuruecksetzen(schaltung);
    EXPECT_EQ(f.KopfZeilen, 0);
    EXPECT_EQ(f.Tabelle.ColCount(), 3);
    EXPECT_EQ(f.Tabelle.MaxColRow(), (TStringGridExt::TAusdehnung{3, 1})) << "only the headers";
    EXPECT_EQ(f.TabellenBreite, 400);
}

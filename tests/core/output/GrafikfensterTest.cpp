#include "output/Display.h"
#include "output/Grafikfenster.h"

#include "Testbloecke.h"
#include "Zeichenprotokoll.h"

#include <gtest/gtest.h>

using namespace sim;
using namespace testbloecke;

class Fenster : public MitSchaltung {
protected:
    void SetUp() override
    {
        MitSchaltung::SetUp();
        liste.EingebauteAnlegen();
    }
    TFensterliste liste;
};

TEST_F(Fenster, FurtherWindowsTakeTheSmallestFreeNumber)
{
    ASSERT_EQ(liste.Fenster().size(), 3u);
    EXPECT_EQ(liste.Fenster()[0]->Caption, "Zeit-Grafik");
    EXPECT_EQ(liste.Fenster()[1]->Caption, "xy-Grafik");
    EXPECT_EQ(liste.Fenster()[2]->Caption, "Balken-Grafik");
    EXPECT_EQ(liste.Neu(FensterZeit, "0", "5").Caption, "Zeit-Grafik 2");
    TGrafikFenster& drei = liste.Neu(FensterZeit, "0", "5");
    EXPECT_EQ(liste.Neu(FensterZeit, "0", "5").Caption, "Zeit-Grafik 4");
    EXPECT_EQ(liste.Neu(FensterXY, "1", "2").Caption, "xy-Grafik 2");
    EXPECT_EQ(drei.xMaxText, "5") << "the x range comes from the main window's time fields";
    liste.Schliessen(drei, schaltung);
    EXPECT_EQ(liste.Neu(FensterZeit, "0", "5").Caption, "Zeit-Grafik 3");
    // Every kind takes the main window's time range into its x fields; y defaults by kind.
    for (const auto& [art, yMin] : {std::pair{FensterZeit, "-1"}, std::pair{FensterXY, "-1"}, std::pair{FensterBalken, "0"}}) {
        const TGrafikFenster& f = liste.Neu(art, "2", "7");
        EXPECT_EQ(f.xMinText, "2") << art;
        EXPECT_EQ(f.xMaxText, "7") << art;
        EXPECT_EQ(f.yMinText, yMin) << art;
        EXPECT_EQ(f.yMaxText, "10") << art;
    }
    liste.Schliessen(liste.Eingebaut(FensterZeit), schaltung);
    EXPECT_EQ(liste.Suchen("Zeit-Grafik"), &liste.Eingebaut(FensterZeit)) << "a built-in window cannot be closed";
}

TEST_F(Fenster, RangesAreReadWithTheFieldMessagesAndMinMustBeBelowMax)
{
    TGrafikFenster& f = liste.Eingebaut(FensterZeit);
    std::string fokus;
    f.FokusSetzen = [&](const std::string& name) { fokus = name; };
    f.xMinText = "0,5";
    EXPECT_EQ(FehlerVon([&] { f.BereicheAnwenden(false); }), LiesZahlMeldung("xMin", "0,5", "Zeit-Grafik"));
    EXPECT_EQ(fokus, "xMinEdit");
    f.xMinText = "10";
    EXPECT_EQ(FehlerVon([&] { f.BereicheAnwenden(false); }), "Zeit-Grafik-Ausschnitt: Min < Max erforderlich");
    TGrafikFenster& balken = liste.Eingebaut(FensterBalken);
    balken.yMaxText = "0";
    EXPECT_EQ(FehlerVon([&] { balken.BereicheAnwenden(false); }), "Balken-Grafik-Ausschnitt: Min < Max erforderlich");
    balken.yMaxText = "10";
    zeichenprotokoll::TProtokollFlaeche flaeche;
    balken.Grafik.Image = &flaeche;
    balken.BereicheAnwenden(true);
    EXPECT_EQ(balken.Grafik.xMax, 12) << "bars over [i, i + 1] for classes 1..10 need room up to 12";
    EXPECT_EQ(flaeche.rechtecke.size(), 1u) << "cleared";
}

TEST_F(Fenster, RenamingRelabelsTheBlocksAndRefusesATakenCaption)
{
    TGrafikFenster& zwei = liste.Neu(FensterZeit, "0", "10");
    auto& graph = Neu<TZeitGraph>(schaltung, 0, 0, "Z1");
    graph.Verknuepfen(zwei);
    EXPECT_EQ(liste.Umbenennen(zwei, "xy-Grafik", schaltung), "Beschriftung \"xy-Grafik\" bereits vergeben.");
    EXPECT_EQ(zwei.Caption, "Zeit-Grafik 2");
    EXPECT_EQ(liste.Umbenennen(zwei, "Zeit-Grafik 2", schaltung), "");
    EXPECT_EQ(liste.Umbenennen(zwei, "Weg", schaltung), "");
    EXPECT_EQ(graph.GrafikName, "Weg");
    EXPECT_EQ(liste.Ausgaben(zwei, schaltung), "Z1");
}

TEST_F(Fenster, ClosingAWindowRelinksItsBlocksToTheBuiltInOne)
{
    TGrafikFenster& zwei = liste.Neu(FensterZeit, "0", "10");
    auto& a = Neu<TZeitGraph>(schaltung, 0, 0, "Z1");
    auto& b = Neu<TZeitGraph>(schaltung, 0, 0, "Z2");
    a.Verknuepfen(zwei);
    b.Verknuepfen(zwei);
    EXPECT_EQ(liste.Ausgaben(zwei, schaltung), "Z1, Z2");
    liste.Schliessen(zwei, schaltung);
    EXPECT_EQ(a.GrafikName, "Zeit-Grafik");
    EXPECT_EQ(b.Grafik, &liste.Eingebaut(FensterZeit).Grafik);
    EXPECT_EQ(liste.Fenster().size(), 3u);
}

TEST_F(Fenster, ResettingClosesTheFurtherWindowsAndClearsTheBuiltInPlots)
{
    liste.Neu(FensterZeit, "0", "10");
    liste.Neu(FensterBalken, "0", "10");
    liste.Eingebaut(FensterXY).Grafik.BackGround.ImageFileName = "bild.jpg";
    liste.AlleZuruecksetzen(schaltung);
    EXPECT_EQ(liste.Fenster().size(), 3u);
    EXPECT_EQ(liste.Eingebaut(FensterXY).Grafik.BackGround.ImageFileName, "");
}

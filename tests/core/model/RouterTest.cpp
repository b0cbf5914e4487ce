#include "model/Router.h"
#include "Testbloecke.h"

#include <gtest/gtest.h>

#include <random>

using namespace testbloecke;

namespace {

using Strecken = std::vector<TStrecke>;

TEST(Router, GeradeLeitungBeiGleicherHoehe)
{
    TRouter router;
    router.Verlege(81, 33, 201, 33);
    EXPECT_EQ(router.Strecken(), (Strecken{{81, 33, 201, 33}}));
    EXPECT_EQ(router.Punkte(), (std::vector<TPunkt>{{201, 33}}));
    EXPECT_EQ(router.Hindernisse(), (std::vector<TRechteck>{{81, 30, 201, 36}}));
}

TEST(Router, RueckwaertsFuenfStreckenDurchEineFreieZeile)
{
    // The output lies right of the input: out 10 pixels, back along a row, in from 10 pixels left.
    TRouter router;
    router.Hindernis(TRechteck{200, 80, 300, 140});  // the source block
    router.Hindernis(TRechteck{40, 80, 140, 140});   // the target block
    router.Verlege(290, 100, 50, 120);
    const Strecken& s = router.Strecken();
    ASSERT_EQ(s.size(), 5u);
    const int m = s[1].y2;
    EXPECT_EQ(s, (Strecken{{290, 100, 300, 100}, {300, 100, 300, m}, {300, m, 40, m}, {40, m, 40, 120}, {40, 120, 50, 120}}));
    EXPECT_TRUE(m < 80 || m > 140) << "the row " << m << " runs through the blocks";
    // The row's obstacle keeps its corners as drawn: right to left.
    EXPECT_EQ(router.Hindernisse()[4], (TRechteck{300, m - 3, 40, m + 3}));
    EXPECT_EQ(router.Punkte().back(), (TPunkt{50, 120}));
}

TEST(Router, SpalteWeichtEinemBlockAus)
{
    TRouter router;
    router.Hindernis(TRechteck{150, 120, 250, 180}); // across the middle column, between the rows
    router.Verlege(0, 100, 400, 200);
    EXPECT_EQ(router.Strecken(), (Strecken{{0, 100, 149, 100}, {149, 100, 149, 200}, {149, 200, 400, 200}}));
}

TEST(Router, WeitAuseinanderLiegendeBloecke)
{
    // Too many candidate columns for the table of all costs: the plain formulas decide.
    TRouter router;
    router.Hindernis(TRechteck{199900, 120, 200100, 180});
    EXPECT_EQ(router.SucheSpalte(0, 100, 400000, 200), 199899);
}

TEST(Router, SpaetereLeitungWeichtDerFrueherenAus)
{
    TRouter router;
    router.Verlege(0, 100, 400, 200);
    EXPECT_EQ(router.Strecken()[1], (TStrecke{200, 100, 200, 200}));
    router.Verlege(0, 110, 400, 210);
    // Column 200 runs along the first wire's column (cost 93); 196 is the first one clear of its
    // obstacle band 197..203.
    EXPECT_EQ(router.Strecken()[4], (TStrecke{196, 110, 196, 210}));
}

TEST(Router, SucheGibtDieWerteDerKostenformeln)
{
    // The searches evaluate the costs through obstacle lists sorted once per wire; they must pick
    // the same column and row as the plain formulas over every obstacle, unnormalised ones included.
    std::mt19937 zufall(7);
    for (int szene = 0; szene < 600; ++szene) {
        // Small sheets crowd the obstacles; large ones give long searches.
        std::uniform_int_distribution<int> ort(0, szene % 3 == 0 ? 60 : 600);
        TRouter router;
        for (int i = 0; i < 12; ++i) router.Hindernis(TRechteck{ort(zufall), ort(zufall), ort(zufall), ort(zufall)});
        const int x1 = ort(zufall), y1 = ort(zufall), x2 = ort(zufall), y2 = ort(zufall);
        const auto suche = [](int mitte, int grenze, auto kosten) {
            int best = mitte;
            auto preis = kosten(mitte);
            for (int i = 0; i <= grenze && preis > 20; ++i)
                for (const int m : {mitte - i, mitte + i})
                    if (kosten(m) < preis) {
                        preis = kosten(m);
                        best = m;
                    }
            return best;
        };
        EXPECT_EQ(router.SucheSpalte(x1, y1, x2, y2),
                  suche((x1 + x2) / 2, std::abs(x2 - x1) / 2 - 20, [&](int m) { return router.Kosten3(x1, y1, x2, y2, m); }))
            << szene;
        EXPECT_EQ(router.SucheZeile(x1, y1, x2, y2),
                  suche((y1 + y2) / 2, std::abs(y2 - y1) / 2 + 60, [&](int m) { return router.Kosten5(x1, y1, x2, y2, m); }))
            << szene;
    }
}

TEST(Router, RasterGibtDieWegeAllerHindernisse)
{
    // Whole drawings: every wire routed among the blocks and the wires before it, once through the
    // grid of cells and once looking at every obstacle, must give the same segments. Crowded and
    // sparse sheets, negative coordinates, wires backwards, blocks far apart (the search by
    // formula) and obstacles over very many cells (the list every query looks at).
    std::mt19937 zufall(11);
    for (int szene = 0; szene < 40; ++szene) {
        const int weite = szene % 4 == 0 ? 400 : szene % 4 == 1 ? 3000 : szene % 4 == 2 ? 20000 : 300000;
        std::uniform_int_distribution<int> ort(-weite / 4, weite);
        TRouter raster(30), alle(30, TSuche::AlleHindernisse);
        std::vector<TRechteck> bloecke;
        for (int i = 0; i < 30; ++i) {
            const int x = ort(zufall), y = ort(zufall);
            bloecke.push_back({x, y, x + 60 + static_cast<int>(zufall() % 40), y + 40 + static_cast<int>(zufall() % 30)});
        }
        if (szene % 5 == 0) bloecke.push_back({-5000, 100, 6000, 6000}); // over thousands of cells
        for (const TRechteck& b : bloecke) {
            raster.Hindernis(b);
            alle.Hindernis(b);
        }
        // Far apart, a search tries every column one by one: a few wires there.
        for (int i = 0, n = weite > 100000 ? 4 : 60; i < n; ++i) {
            const TRechteck& von = bloecke[zufall() % bloecke.size()];
            const TRechteck& nach = bloecke[zufall() % bloecke.size()];
            const int x1 = von.Rechts - 2, y1 = von.Oben + 5 + static_cast<int>(zufall() % 30);
            const int x2 = nach.Links + 3, y2 = nach.Oben + 5 + static_cast<int>(zufall() % 30);
            raster.Verlege(x1, y1, x2, y2);
            alle.Verlege(x1, y1, x2, y2);
        }
        ASSERT_EQ(raster.Strecken(), alle.Strecken()) << "scene " << szene;
        EXPECT_EQ(raster.Punkte(), alle.Punkte()) << "scene " << szene;
    }
}

TEST(Router, Ueberlappungen)
{
    const TRechteck r{10, 20, 30, 40};
    EXPECT_EQ(TRouter::WaagrechtUeberlapp(0, 100, 25, r), 20);
    EXPECT_EQ(TRouter::WaagrechtUeberlapp(100, 15, 25, r), 15) << "direction does not matter";
    EXPECT_EQ(TRouter::WaagrechtUeberlapp(0, 100, 41, r), 0);
    EXPECT_EQ(TRouter::SenkrechtUeberlapp(20, 0, 35, r), 15);
    EXPECT_EQ(TRouter::SenkrechtUeberlapp(31, 0, 35, r), 0);
    // An unnormalised obstacle (drawn right to left) as the formula takes it.
    EXPECT_EQ(TRouter::WaagrechtUeberlapp(0, 100, 25, TRechteck{30, 20, 10, 40}), 0);
}

class Verdrahtung : public MitSchaltung {};

TEST_F(Verdrahtung, LeitungVomAusgangZumEingangUndGeparkteAnschluesse)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& a = Neu<TRekorder>(schaltung, "A1");
    auto& f = Neu<TFunktionsblock>(schaltung, "F1");
    k.Links = 10;
    k.Oben = 40;
    a.Links = 200;
    a.Oben = 40;
    f.Links = 10;
    f.Oben = 300;
    Verbinde(k, 1, a, 1);
    f.NeuerEingang();
    f.EingangEntfernen(2);
    ASSERT_NE(f.AbgehaengterAnschluss, nullptr);

    // Output at 75 - 8 with its 6 pixels, less 2; the middle of the "o" (HoeheO 13) 5 pixels above
    // the connector's bottom; the picture 30 pixels below the tab's top.
    const TVerdrahtung d = VerbindungenZeichnen(schaltung, 30);
    EXPECT_EQ(d.Strecken, (Strecken{{81, 33, 201, 33}}));
    EXPECT_EQ(f.AbgehaengterAnschluss, nullptr) << "destroyed at the open input of the function";
}

} // namespace

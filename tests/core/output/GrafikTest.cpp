#include "output/Grafik.h"
#include "output/Teilung.h"
#include "base/Zahltext.h"

#include "Zeichenprotokoll.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

using namespace sim;
using zeichenprotokoll::TProtokollFlaeche;

TEST(Teilung, OneTwoFiveSpacingWithinTheIntervalBounds)
{
    struct Fall {
        int pixel;
        long double faktor;
        long double abstand;
        bool fein;
    } faelle[] = {
        {600, 52.5L, 1, false},     // 0..10 on a 525-pixel plot: 11 units fit
        {600, 5.25L, 10, false},    // 0..100: 114 → 57, 23, 11
        {600, 1050, 0.1L, true},    // 0..0.5: 1 → refined 1, 3, 6
        {400, 340.0L / 11, 2, false},
        {600, 0.00525L, 10000, false},
        {600, 5.25e6L, 2e-5L, true},
    };
    for (const auto& f : faelle) {
        const TTeilung t = Teilung(f.pixel, f.faktor);
        EXPECT_EQ(t.fein, f.fein) << f.faktor;
        EXPECT_NEAR(static_cast<double>(t.Abstand()), static_cast<double>(f.abstand), 1e-12 * static_cast<double>(f.abstand)) << f.faktor;
    }
}

TEST(Teilung, FittedRangesHaveAMarginAndOneTwoFiveLimits)
{
    const struct {
        long double kleinster, groesster, von, bis;
    } faelle[] = {
        {0, 100, -10, 110}, {-3, 100, -20, 120}, {0.2L, 0.9L, 0.1L, 1}, {0, 0.5L, -0.05L, 0.55L},
        {1000, 1003, 999.5L, 1003.5L}, {-9.81L, -9.81L, -11, -8.6L}, {0, 0, -1.2L, 1.2L}, {5, 2, 1.5L, 5.5L},
        {0, 4.9e-5L, -5e-6L, 5e-5L},
    };
    for (const auto& f : faelle) {
        const TBereich b = GerundeterBereich(f.kleinster, f.groesster);
        EXPECT_EQ(ZahlAlsText(b.von, 15), ZahlAlsText(f.von, 15)) << f.kleinster << " .. " << f.groesster;
        EXPECT_EQ(ZahlAlsText(b.bis, 15), ZahlAlsText(f.bis, 15)) << f.kleinster << " .. " << f.groesster;
        EXPECT_LE(b.von, std::min(f.kleinster, f.groesster));
        EXPECT_GE(b.bis, std::max(f.kleinster, f.groesster));
    }
}

TEST(Teilung, EndsForFactorsNoGridCanServe)
{
    for (long double faktor : {1e-4000L, 1e4000L, std::numeric_limits<long double>::denorm_min(), 0.0L, -3.0L,
                               std::numeric_limits<long double>::infinity(), std::numeric_limits<long double>::quiet_NaN()}) {
        const TTeilung t = Teilung(600, faktor);
        EXPECT_GT(t.m, 0) << static_cast<double>(faktor);
    }
}

class GrafikAbbildung : public ::testing::Test {
protected:
    void SetUp() override
    {
        grafik.Image = &flaeche;
        grafik.xMin = 0, grafik.xMax = 10, grafik.yMin = -1, grafik.yMax = 10;
        grafik.Skalieren();
    }
    TProtokollFlaeche flaeche{600, 400};
    TGrafik grafik;
};

TEST_F(GrafikAbbildung, PixelsRoundToNearestWithTiesToEven)
{
    EXPECT_EQ(grafik.xFaktor, 52.5L);
    EXPECT_EQ(grafik.LegendeX, 20);
    struct Fall {
        long double x;
        int px;
    } xFaelle[] = {{0, 50}, {10, 575}, {1, 102} /* 102.5 */, {3, 208} /* 207.5 */, {-1, -2} /* -2.5 */};
    for (const auto& f : xFaelle) EXPECT_EQ(grafik.XPixel(f.x), f.px) << static_cast<double>(f.x);
    EXPECT_EQ(grafik.YPixel(-1), 350);
    EXPECT_EQ(grafik.YPixel(10), 10);
    EXPECT_EQ(grafik.XWert(575), 10);
    EXPECT_NEAR(static_cast<double>(grafik.YWert(10)), 10.0, 1e-15);
}

TEST_F(GrafikAbbildung, HugeAndNonFiniteValuesLieFarOutsideThePlot)
{
    const long double inf = std::numeric_limits<long double>::infinity();
    struct Fall {
        long double v;
        int px;
    } faelle[] = {{inf, TGrafik::Aussen}, {-inf, -TGrafik::Aussen}, {std::nanl(""), -TGrafik::Aussen},
                  {1e4000L, TGrafik::Aussen}, {-1e300L, -TGrafik::Aussen}};
    for (const auto& f : faelle) {
        EXPECT_EQ(grafik.XPixel(f.v), f.px);
        EXPECT_FALSE(grafik.ImBild(grafik.XPixel(f.v), 100));
        EXPECT_FALSE(grafik.ImBild(100, grafik.YPixel(f.v)));
    }
}

TEST_F(GrafikAbbildung, ThePlotAreaIncludesItsEdges)
{
    struct Fall {
        int px, py;
        bool drin;
    } faelle[] = {{50, 10, true}, {575, 350, true}, {49, 100, false}, {576, 100, false}, {100, 9, false}, {100, 351, false}};
    for (const auto& f : faelle) EXPECT_EQ(grafik.ImBild(f.px, f.py), f.drin) << f.px << "," << f.py;
}

TEST_F(GrafikAbbildung, GridLinesAndNumbersFollowTheDivision)
{
    grafik.Gitter(true);
    // x: 0..10 in steps of 1 (11 lines), y: 0..10 in steps of 2 (6 lines; -1 has no line).
    ASSERT_EQ(flaeche.linien.size(), 17u);
    const auto& ersteX = flaeche.linien.front();
    EXPECT_EQ(ersteX.x1, 50);
    EXPECT_EQ(ersteX.y1, 355);
    EXPECT_EQ(ersteX.x2, 50);
    EXPECT_EQ(ersteX.y2, 10);
    EXPECT_EQ(ersteX.farbe, FarbeSilber);
    EXPECT_EQ(ersteX.breite, 1);
    EXPECT_EQ(flaeche.texte.front().text, "0");
    EXPECT_EQ(flaeche.texte.front().x, 47);
    EXPECT_EQ(flaeche.texte.front().y, 364);
    const auto& ersteY = flaeche.linien[11];
    EXPECT_EQ(ersteY.x1, 45);
    EXPECT_EQ(ersteY.x2, 575);
    EXPECT_EQ(ersteY.y1, grafik.YPixel(0));
    EXPECT_EQ(flaeche.texte[11].text, "0");
    EXPECT_EQ(flaeche.texte[16].text, "10");
    EXPECT_EQ(flaeche.texte[16].x, 50 - 12 - 10);
    EXPECT_EQ(flaeche.texte[16].y, 10 - 6);

    flaeche.Leeren();
    grafik.Gitter(false);
    EXPECT_EQ(flaeche.linien.size(), 6u) << "without x the y grid is still drawn";
}

TEST_F(GrafikAbbildung, GridNumbersHaveFiveSignificantDigits)
{
    grafik.xMin = 1.0000123L, grafik.xMax = 1.0000323L;
    grafik.Skalieren();
    grafik.Gitter(true);
    ASSERT_FALSE(flaeche.texte.empty());
    for (const auto& t : flaeche.texte) EXPECT_LE(t.text.size(), 7u) << t.text;
}

TEST_F(GrafikAbbildung, DiscOfDiameterFour)
{
    grafik.Scheibe(100, 100, 7, 4);
    std::set<std::pair<int, int>> punkte;
    for (const auto& p : flaeche.pixel) {
        EXPECT_EQ(p.farbe, 7u);
        punkte.insert({p.x - 100, p.y - 100});
    }
    const std::set<std::pair<int, int>> erwartet{{0, 0}, {0, -1}, {0, -2}, {1, 0}, {-1, 0}, {0, 1}, {2, 0}, {-2, 0}, {0, 2},
                                                 {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
    EXPECT_EQ(punkte, erwartet);
}

TEST_F(GrafikAbbildung, LegendEntriesRunAlongTheBottom)
{
    grafik.Legende("K1", 255);
    grafik.Legende("Z2", 0);
    ASSERT_EQ(flaeche.texte.size(), 2u);
    EXPECT_EQ(flaeche.texte[0].text, "K1:");
    EXPECT_EQ(flaeche.texte[0].x, 20);
    EXPECT_EQ(flaeche.texte[0].y, 380);
    ASSERT_EQ(flaeche.rechtecke.size(), 2u);
    EXPECT_EQ(flaeche.rechtecke[0].l, 20 + 18 + 5);
    EXPECT_EQ(flaeche.rechtecke[0].o, 383);
    EXPECT_EQ(flaeche.rechtecke[0].r, 20 + 18 + 15);
    EXPECT_EQ(flaeche.rechtecke[0].u, 393);
    EXPECT_EQ(flaeche.rechtecke[0].farbe, 255u);
    EXPECT_EQ(flaeche.texte[1].x, 20 + 18 + 50);
}

// The pieces: their metrics at 96 pixels per inch on the fixed fake surface, the placements, and
// where drawing puts the pen.

#include "Testleinwand.h"

#include "listing/Folie.h"
#include "listing/Symbolschrift.h"

#include <gtest/gtest.h>

using namespace sim;
using listingtest::TTestleinwand;

namespace {

class Folien : public ::testing::Test {
protected:
    TTestleinwand l;
};

} // namespace

TEST_F(Folien, PunkteWerdenZuPixelnGerundetMitGeradenHaelften)
{
    struct Fall { long double punkte; int pixel; };
    const Fall faelle[] = {{7, 9}, {2, 3}, {10.0L / 30, 0}, {0.5L, 1}, {1.875L, 2}, {2.625L, 4}, {72, 96}};
    for (const auto& f : faelle) EXPECT_EQ(PunktZuPixel(l, f.punkte), f.pixel) << f.punkte;
    l.ppi = 144;
    EXPECT_EQ(PunktZuPixel(l, 7), 14);
}

TEST_F(Folien, GlyphenBeiGroesse10)
{
    const TLinie waagrecht(l, 10, 0, 10);
    EXPECT_EQ(waagrecht.Dicke, 3);
    EXPECT_EQ(waagrecht.Box, TBox(3, 0, 10, 0, 3, 0, 0, 13, 0));
    EXPECT_EQ(TLinie(l, -4, -6, 10).Box, TBox(9, 3, 4, -4, 3, 0, 0, -1, -6));

    const TIntegralZeichen integral(l, 10);
    EXPECT_EQ(integral.Hoehe, 13);
    EXPECT_EQ(integral.BogenHoehe, 7);
    EXPECT_EQ(integral.BogenBreite, 3);
    EXPECT_EQ(integral.Box, TBox(13, 13, 6, 0, 0, -3, 13, 3, -13));

    EXPECT_EQ(TKlammer(l, 16, true, 10).Box, TBox(19, 3, 3, 0, 0, 0, 0, 0, 16));
    EXPECT_EQ(TWurzelZeichen(l, 20, 10, 10).Box, TBox(20, 0, 26, 0, 0, 0, -20, 26, -20));
}

TEST_F(Folien, TextIstDieSummeSeinerZeichenAufAchtzigProzentDerZelle)
{
    const TAFolie text(l, "mix", 10);
    // 13 + 3 + 7 wide; a 16-pixel cell with its reference line 13 down; start 0.7 s above it.
    EXPECT_EQ(text.Box, TBox(13, 3, 23, 0, 0, 0, -9, 23, -13));
    EXPECT_EQ(text.VersatzY(), -13);
    EXPECT_EQ(TAFolie(l, "Grüße", 10).Box.Breite, 5 * 7); // characters, not bytes

    const TZeichen delta(l, 1068, 10);
    EXPECT_EQ(delta.Box, TBox(13, 3, 7, 0, 0, 0, -13, 7, -13));
    TStift stift{100, 50};
    delta.Malen(l, stift);
    EXPECT_EQ(l.Protokoll, std::vector<std::string>{"Text 100,37 Δ 10"});
    EXPECT_EQ(stift.x, 107);
    EXPECT_EQ(stift.y, 50);
}

TEST_F(Folien, LeererTextVerlaengertKeineZeile)
{
    const TAFolie leer(l, "", 10);
    EXPECT_TRUE(leer.Box.Leer());
    TListenFolie zeile(l, 10);
    zeile.Aufnehmen(std::make_unique<TAFolie>(l, "ab", 10));
    const int vorher = zeile.Box.Vorschub();
    zeile.Aufnehmen(std::make_unique<TAFolie>(l, "", 10));
    EXPECT_EQ(zeile.Box.Vorschub(), vorher);
}

TEST_F(Folien, DasErsteKindGibtDerListeGenauSeineBox)
{
    for (bool sammel : {false, true}) {
        std::unique_ptr<TListenFolie> liste = sammel ? std::make_unique<TSammelFolie>(l, 10) : std::make_unique<TListenFolie>(l, 10);
        auto kind = std::make_unique<TAFolie>(l, "ab", 10);
        kind->Verschieben(4, 2);
        const TBox erwartet = kind->Box;
        liste->Aufnehmen(std::move(kind));
        EXPECT_EQ(liste->Box, erwartet);
    }
}

TEST_F(Folien, PlatzierungenBewegenVersatzUndBox)
{
    // "x": box (13, 3, 7, 0, 0, 0, -9, 7, -13), offset (0, -13); "mm": 26 wide.
    const TAFolie mm(l, "mm", 10);
    struct Fall { const char* name; void (*platziere)(TFolie&, const TFolie&); int dx, dy; };
    const Fall faelle[] = {
        {"ZentriereX", [](TFolie& f, const TFolie&) { f.ZentriereX(20); }, 16, 0}, // centre 3.5 rounds to 4
        {"ZentriereY", [](TFolie& f, const TFolie&) { f.ZentriereY(0); }, 0, 5},
        {"RechtsBis", [](TFolie& f, const TFolie&) { f.RechtsBis(30, 2); }, 21, 0},
        {"LinksAb", [](TFolie& f, const TFolie&) { f.LinksAb(30, 2); }, 32, 0},
        {"ObenAb", [](TFolie& f, const TFolie&) { f.ObenAb(10, 1); }, 0, 24},
        {"UntenBis", [](TFolie& f, const TFolie&) { f.UntenBis(10, 1); }, 0, 6},
        {"ZentriereXAuf", [](TFolie& f, const TFolie& g) { f.ZentriereXAuf(g); }, 9, 0},
        {"ZentriereYAuf", [](TFolie& f, const TFolie& g) { f.ZentriereYAuf(g); }, 0, 0},
        {"RechtsNeben", [](TFolie& f, const TFolie& g) { f.RechtsNeben(g, 3); }, 29, 0},
        {"LinksNeben", [](TFolie& f, const TFolie& g) { f.LinksNeben(g, 3); }, -10, 0},
        {"Unterhalb", [](TFolie& f, const TFolie& g) { f.Unterhalb(g, 2); }, 0, 18},
        {"Oberhalb", [](TFolie& f, const TFolie& g) { f.Oberhalb(g, 2); }, 0, -18},
        {"AnfangNach", [](TFolie& f, const TFolie&) { f.AnfangNach(5, 5); }, 5, 14},
        {"EndeNach", [](TFolie& f, const TFolie&) { f.EndeNach(5, 5); }, -2, 18},
    };
    for (const auto& fall : faelle) {
        TAFolie x(l, "x", 10);
        fall.platziere(x, mm);
        EXPECT_EQ(x.VersatzX(), fall.dx) << fall.name;
        EXPECT_EQ(x.VersatzY(), -13 + fall.dy) << fall.name;
        TBox box(13, 3, 7, 0, 0, 0, -9, 7, -13);
        box.Versetze(fall.dx, fall.dy);
        EXPECT_EQ(x.Box, box) << fall.name;
    }
}

TEST_F(Folien, SammelfolieZeichnetVomGemeinsamenUrsprungUndRuecktDannVor)
{
    auto gruppe = [&] {
        auto s = std::make_unique<TSammelFolie>(l, 10);
        auto x = std::make_unique<TAFolie>(l, "x", 10);
        auto y = std::make_unique<TAFolie>(l, "y", 8);
        y->RechtsNeben(*x, 3);
        y->Verschieben(0, 4);
        s->Aufnehmen(std::move(x));
        s->Aufnehmen(std::move(y));
        return s;
    };
    TListenFolie zeile(l, 10);
    zeile.Aufnehmen(gruppe());
    zeile.Aufnehmen(gruppe());
    zeile.Verschieben(27, 0); // an indentation
    TStift stift{10, 50};
    zeile.Malen(l, stift);
    // The 8-point "y" (cell 13, reference line 10 down) 4 lower: its cell top at 50 - 10 + 4.
    const std::vector<std::string> erwartet = {"Text 37,37 x 10", "Text 47,44 y 8", "Text 53,37 x 10", "Text 63,44 y 8"};
    EXPECT_EQ(l.Protokoll, erwartet);
    EXPECT_EQ(stift.x, 10 + 27 + 2 * 16);
    EXPECT_EQ(stift.y, 50);
    EXPECT_EQ(zeile.Box.Vorschub(), 27 + 2 * 16);
}

TEST_F(Folien, GlyphenZeichnenMitStiftbreiteUndLassenDenStiftWoSieEnden)
{
    TStift stift{50, 100};
    TIntegralZeichen(l, 10).Malen(l, stift);
    const std::vector<std::string> integral = {"Linie 50,94 50,107 b1", "Bogen 50,87 56,101 90+90 b1", "Bogen 44,99 50,113 270+90 b1"};
    EXPECT_EQ(l.Protokoll, integral);
    EXPECT_EQ(stift.x, 50);
    EXPECT_EQ(stift.y, 107);

    l.Protokoll.clear();
    stift = {0, 0};
    TLinie(l, 10, -5, 40).Malen(l, stift); // pen width round(96 * 40 / 30 / 72) + 1
    EXPECT_EQ(l.Protokoll, std::vector<std::string>{"Linie 0,0 10,-5 b3"});
    EXPECT_EQ(stift.x, 10);
    EXPECT_EQ(stift.y, -5);

    l.Protokoll.clear();
    stift = {0, 0};
    TWurzelZeichen(l, 20, 10, 10).Malen(l, stift);
    EXPECT_EQ(l.Protokoll, std::vector<std::string>{"Linie 0,-20 4,-20 8,0 16,-20 26,-20 b1"});
    EXPECT_EQ(stift.x, 0);
}

TEST(Symbolschrift, ZeichenDerSymbolschriftAlsUnicode)
{
    struct Fall { int code; char32_t zeichen; };
    const Fall faelle[] = {{68, U'Δ'}, {112, U'π'}, {97, U'α'}, {87, U'Ω'}, {163, U'≤'}, {179, U'≥'}, {185, U'≠'},
                           {214, U'√'}, {242, U'∫'}, {183, U'•'}, {254, U'⎭'}, {49, U'1'}, {240, U'\uFFFD'}, {130, U'\uFFFD'}, {300, U'\uFFFD'}};
    for (const auto& f : faelle) EXPECT_EQ(SymbolAlsUnicode(f.code), f.zeichen) << f.code;
}

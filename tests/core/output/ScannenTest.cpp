#include "output/Scannen.h"

#include "output/Bildanzeige.h"
#include "output/Bilddatei.h"

#include "Testbilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>

using namespace sim;
using namespace testbilder;

namespace {

// A white picture with curve pixels (colour `farbe`) in column x at the rows given.
TBild Spalten(int breite, int hoehe, const std::vector<std::vector<int>>& zeilen, TFarbe farbe = Farbwert(0, 0, 255))
{
    TBild bild(breite, hoehe);
    for (std::size_t x = 0; x < zeilen.size(); ++x)
        for (int y : zeilen[x]) bild.Zeile(y)[x] = farbe;
    return bild;
}

std::vector<long double> Werte(std::initializer_list<long double> w) { return w; }

} // namespace

TEST(Bildanzeige, PictureShownNarrowerGivesFrameDistancesInPicturePixels)
{
    const TBildanzeige a = TBildanzeige::Eingepasst(1000, 800, 500);
    EXPECT_EQ(a.Breite, 500);
    EXPECT_EQ(a.Hoehe, 400);
    EXPECT_EQ(a.Randabstand(), 8);
    EXPECT_EQ(a.Griffweite(), 16);
    EXPECT_EQ(a.BildX(250), 500);
    EXPECT_EQ(Anfangsrahmen(1000, 800, a.Randabstand()), (TScanRahmen{8, 8, 992, 792}));
    // A picture narrower than the control keeps its size.
    const TBildanzeige klein = TBildanzeige::Eingepasst(300, 200, 500);
    EXPECT_EQ(klein.Breite, 300);
    EXPECT_EQ(klein.Hoehe, 200);
    EXPECT_EQ(klein.Randabstand(), 4);
    const TLupenquelle q = Lupenquelle(100.5L, 20.4L);
    EXPECT_EQ(q.Links, 50);
    EXPECT_EQ(q.Oben, -30);
    EXPECT_EQ(q.Rechts, 150);
    EXPECT_EQ(q.Unten, 70);
}

TEST(Scanrahmen, EdgesStayInsideThePictureAndInOrder)
{
    // Pushed beyond the picture or past their partners, edges stop at the border or one pixel
    // before the partner; the partner stays where it was.
    EXPECT_EQ(RahmenBegrenzt({-5, -5, 500, 500}, 200, 100), (TScanRahmen{0, 0, 199, 99}));
    EXPECT_EQ(KanteSetzen({10, 10, 100, 50}, KanteLinks, 150, 200, 100), (TScanRahmen{99, 10, 100, 50}));
    EXPECT_EQ(KanteSetzen({10, 10, 100, 50}, KanteOben, 50, 200, 100), (TScanRahmen{10, 49, 100, 50}));
    EXPECT_EQ(KanteSetzen({10, 10, 100, 50}, KanteUnten, -3, 200, 100), (TScanRahmen{10, 10, 100, 11}));
    EXPECT_EQ(KanteSetzen({10, 10, 100, 50}, KanteRechts, 1000, 200, 100), (TScanRahmen{10, 10, 199, 50}));
    // A picture of one pixel still has a frame of two distinct edges (which find nothing outside it).
    const TScanRahmen winzig = RahmenBegrenzt({3, 3, 3, 3}, 1, 1);
    EXPECT_LT(winzig.Links, winzig.Rechts);
    EXPECT_LT(winzig.Oben, winzig.Unten);
    EXPECT_TRUE(SpaltenScannen(TBild(1, 1, 0), winzig, 0, 50, 0, 1).ZuWenige());
}

TEST(Scanrahmen, GrabbingNearACornerMovesBothEdges)
{
    const TScanRahmen r{10, 20, 110, 120};
    EXPECT_EQ(KantenGreifen(r, 12, 18, 16), (TKantenwahl{true, true, false, false}));
    EXPECT_EQ(KantenGreifen(r, 60, 118.4L, 16), (TKantenwahl{false, false, false, true}));
    EXPECT_EQ(KantenGreifen(r, 60, 70, 16), (TKantenwahl{false, false, false, false}));
    EXPECT_EQ(KantenGreifen(r, 25.6L, 70, 16), (TKantenwahl{false, false, false, false})) << "16 pixels away is too far";
    EXPECT_EQ(KantenLoslassen(r, {true, true, false, false}, 30.4L, 5.6L, 200, 200), (TScanRahmen{30, 6, 110, 120}));
    EXPECT_EQ(KantenLoslassen(r, {false, false, true, false}, -40, 0, 200, 200), (TScanRahmen{10, 20, 11, 120}));
}

TEST(Scannen, ColumnsGiveTheMiddleOfTheCurvesPixels)
{
    // Frame columns 10 .. 110 over x 0 .. 5: 101 entries, 0.05 apart.
    EXPECT_EQ(ScanDeltaX(0, 5, {10, 0, 110, 100}), 0.05L);
    EXPECT_EQ(SpaltenScannen(TBild(200, 120), {10, 0, 110, 100}, 0, 50, 0, 100).Anzahl(), 101);

    // Rows 40 .. 44 with frame rows 0 .. 100 and y 0 .. 100 (one unit a row): the middle row 42
    // stands for 100 - 42 = 58.
    TBild bild = Spalten(6, 101, {{40, 41, 42, 43, 44}, {}, {100}, {0}, {7, 90}, {50}});
    const TScanSpalten s = SpaltenScannen(bild, {0, 0, 5, 100}, Farbwert(0, 0, 255), 50, 0, 100);
    ASSERT_EQ(s.Anzahl(), 6);
    EXPECT_EQ(s.Werte[0], 58);
    EXPECT_FALSE(s.Gefunden[1]);
    EXPECT_EQ(s.Werte[2], 0) << "the bottom row is yMin";
    EXPECT_EQ(s.Werte[3], 100) << "the top row is yMax";
    EXPECT_EQ(s.Werte[4], 51.5L) << "the middle between the lowest and the highest match";
    EXPECT_EQ(s.Erste, 0);
    EXPECT_EQ(s.Letzte, 5);

    // Within the tolerance only (distance below it): 50 away does not count, 49 does.
    const TScanSpalten t0 = SpaltenScannen(Spalten(4, 10, {{5}, {5}, {5}, {5}}, Farbwert(0, 30, 255)), {0, 0, 3, 9}, Farbwert(0, 80, 255), 50, 0, 9);
    EXPECT_TRUE(t0.ZuWenige());
    const TScanSpalten t1 = SpaltenScannen(Spalten(4, 10, {{5}, {5}, {5}, {5}}, Farbwert(0, 31, 255)), {0, 0, 3, 9}, Farbwert(0, 80, 255), 50, 0, 9);
    EXPECT_FALSE(t1.ZuWenige());
}

TEST(Scannen, GapsAreFilledLinearlyAndValuesSmoothedWithAShrinkingWindow)
{
    TScanSpalten s;
    s.Werte = {0, 1, 0, 0, 4, 0};
    s.Gefunden = {0, 1, 0, 0, 1, 0};
    s.Erste = 1, s.Letzte = 4;
    EXPECT_EQ(LueckenGefuellt(s), Werte({1, 2, 3, 4}));
    const std::vector<long double> glatt = Geglaettet({1, 2, 6, 3}, 1);
    EXPECT_EQ(glatt[0], 1);
    EXPECT_EQ(glatt[1], 3);
    EXPECT_NEAR(static_cast<double>(glatt[2]), 11.0 / 3, 1e-15);
    EXPECT_EQ(glatt[3], 3);
    EXPECT_EQ(Geglaettet({1, 2, 6, 3}, 0), Werte({1, 2, 6, 3}));
    EXPECT_EQ(Geglaettet({1, 2, 6, 3, 8}, 101)[2], 4) << "the window is cut to what both ends allow";
}

TEST(Scannen, TooFewValuesOrMissingEndsDecideWhatIsWritten)
{
    // Three found columns: too few.
    const TScanRahmen rahmen{0, 0, 9, 10};
    const TScanSpalten drei = SpaltenScannen(Spalten(10, 11, {{}, {}, {5}, {5}, {5}}), rahmen, Farbwert(0, 0, 255), 50, 0, 10);
    EXPECT_TRUE(drei.ZuWenige());
    EXPECT_STREQ(ZuWenigeFarbwerte, "Zu wenige passenden Farbwerte gefunden");

    // Columns 2 .. 7 found of 0 .. 9: the question, and the range and frame narrowed to them.
    const TScanSpalten s = SpaltenScannen(Spalten(10, 11, {{}, {}, {10}, {9}, {}, {}, {6}, {5}}), rahmen, Farbwert(0, 0, 255), 50, 0, 10);
    ASSERT_FALSE(s.ZuWenige());
    EXPECT_EQ(IntervallFrage(s), "Die ersten 2 und die letzten 2 Werte konnten nicht gefunden werden. Intervall reduzieren?");
    const TScanErgebnis e = ScanErgebnis(s, rahmen, 0, 9, 0);
    EXPECT_EQ(e.Daten.xMin, 2);
    EXPECT_EQ(e.Daten.xMax, 7);
    EXPECT_EQ(e.Rahmen, (TScanRahmen{2, 0, 7, 10}));
    EXPECT_EQ(e.Daten.Werte, Werte({0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(e.Daten.deltaX(), 1) << "the samples lie on the columns they came from";

    // Nothing missing at the ends: no question, ranges and frame as they were.
    const TScanSpalten voll = SpaltenScannen(Spalten(4, 11, {{10}, {}, {}, {4}}), {0, 0, 3, 10}, Farbwert(0, 0, 255), 50, 0, 10);
    EXPECT_EQ(IntervallFrage(voll), "");
    const TScanErgebnis v = ScanErgebnis(voll, {0, 0, 3, 10}, -1, 2, 1);
    EXPECT_EQ(v.Daten.xMin, -1);
    EXPECT_EQ(v.Daten.xMax, 2);
    EXPECT_EQ(v.Rahmen, (TScanRahmen{0, 0, 3, 10}));
    EXPECT_EQ(v.Daten.Werte, Werte({0, 2, 4, 6}));
}

// Curves drawn by ImageMagick in a known colour, as bitmaps of two kinds and as JPEG: every
// column's value lies within half a pixel row's worth of the curve.
TEST(Scannen, DrawnLineAndSineScanToTheirCurves)
{
    if (!ImageMagickVorhanden()) GTEST_SKIP() << "ImageMagick (convert) is not installed";
    const auto ordner = Ordner("scan");
    // Frame columns 20 .. 380 and rows 50 .. 250 of a 400 x 300 picture.
    const TScanRahmen rahmen{20, 50, 380, 250};
    // The curves over x = 0 .. 1 across the frame, in y ranges that keep their strokes inside it,
    // drawn in convert's coordinates (the centre of pixel (i, j) at (i, j)) as one short line per
    // column (a polyline would be closed by convert), beyond the frame, so that its end columns
    // see the whole stroke and not its end.
    struct Kurve {
        const char* name;
        long double yMin, yMax;
        long double (*y)(long double x);
    } kurven[] = {
        {"gerade", 0, 5, [](long double x) { return 0.5L + 4 * x; }},
        {"sinus", -1, 1, [](long double x) { return 0.9L * std::sin(2 * std::numbers::pi_v<long double> * x); }},
    };
    const auto zeichnung = [&](const Kurve& k) {
        const auto zeile = [&](int spalte) {
            const long double x = (spalte - rahmen.Links) / 360.0L;
            return static_cast<double>(rahmen.Unten - (k.y(x) - k.yMin) / (k.yMax - k.yMin) * (rahmen.Unten - rahmen.Oben));
        };
        std::ostringstream linien;
        linien.precision(10);
        for (int x = rahmen.Links - 10; x < rahmen.Rechts + 10; ++x) linien << " line " << x << ',' << zeile(x) << ' ' << x + 1 << ',' << zeile(x + 1);
        return linien.str();
    };
    // 24-bit bitmaps, 32-bit ones with bit fields (what convert writes by default), JPEG.
    const struct {
        const char* vorsatz;
        const char* endung;
    } arten[] = {{"BMP3:", "-24.bmp"}, {"", "-32.bmp"}, {"", ".jpg"}};
    for (const Kurve& k : kurven)
        for (const auto& art : arten) {
            const std::string name = k.name + std::string(art.endung);
            const std::string datei = (ordner / name).string();
            ASSERT_TRUE(Zeichnen("-size 400x300 xc:white -fill none -stroke 'rgb(0,0,255)' -strokewidth 3 -quality 92 -draw '" +
                                     zeichnung(k) + "'",
                                 art.vorsatz + datei))
                << name;
            const TBild bild = BildLesen(datei);
            const TScanSpalten s = SpaltenScannen(bild, rahmen, Farbwert(0, 0, 255), 50, k.yMin, k.yMax);
            ASSERT_EQ(s.Erste, 0) << name;
            ASSERT_EQ(s.Letzte, 360) << name;
            const long double halbeZeile = (k.yMax - k.yMin) / (rahmen.Unten - rahmen.Oben) / 2;
            long double groesster = 0;
            for (int i = 0; i <= 360; ++i) {
                ASSERT_TRUE(s.Gefunden[static_cast<std::size_t>(i)]) << name << " column " << i;
                groesster = std::max(groesster, std::fabs(s.Werte[static_cast<std::size_t>(i)] - k.y(i / 360.0L)));
            }
            EXPECT_LE(groesster, halbeZeile) << name << ": largest distance " << static_cast<double>(groesster / (2 * halbeZeile)) << " rows";
        }
    std::filesystem::remove_all(ordner);
}

#include "output/Hintergrund.h"

#include "base/Fehler.h"
#include "output/Grafik.h"

#include "Testbilder.h"
#include "Zeichenprotokoll.h"

#include <gtest/gtest.h>

using namespace sim;
using zeichenprotokoll::TProtokollFlaeche;

namespace {

// A picture whose every pixel tells where it lies.
TBild Koordinatenbild(int breite, int hoehe)
{
    TBild bild(breite, hoehe);
    for (int y = 0; y < hoehe; ++y)
        for (int x = 0; x < breite; ++x) bild.Zeile(y)[x] = Farbwert(static_cast<unsigned>(x), static_cast<unsigned>(y), 7);
    return bild;
}

// A plot of 600 x 400 pixels over 0 .. 10 in both directions: 52.5 pixels a unit across, 34 up.
class Hintergrundplot : public ::testing::Test {
protected:
    void SetUp() override
    {
        plot.Image = &flaeche;
        plot.xMin = 0, plot.xMax = 10, plot.yMin = 0, plot.yMax = 10;
        plot.Skalieren();
    }
    TProtokollFlaeche flaeche{600, 400};
    TGrafik plot;
};

} // namespace

TEST(Hintergrundabbildung, TheUnitSquaresCornersGoToTheFourPicturePoints)
{
    TBackGround h;
    h.TopLeft = {20, 10}, h.TopRight = {180, 30}, h.BottomLeft = {5, 90}, h.BottomRight = {150, 120};
    const auto a = THintergrundAbbildung::Aus(h, 130);
    ASSERT_TRUE(a);
    const struct {
        long double u, v;
        TPunkt ecke;
    } faelle[] = {{0, 0, h.BottomLeft}, {1, 0, h.BottomRight}, {1, 1, h.TopRight}, {0, 1, h.TopLeft}};
    for (const auto& f : faelle) {
        long double x = 0, y = 0;
        ASSERT_TRUE(a->Bildpunkt(f.u, f.v, x, y));
        EXPECT_NEAR(static_cast<double>(x), f.ecke.x, 1e-12);
        EXPECT_NEAR(static_cast<double>(130 - y), f.ecke.y, 1e-12);
    }
    // A projective map keeps lines: the square's centre goes to where the diagonals cross.
    long double x = 0, y = 0;
    ASSERT_TRUE(a->Bildpunkt(0.5L, 0.5L, x, y));
    const auto kreuz = [](TPunkt p, TPunkt q, TPunkt r, TPunkt s) {
        // The crossing of p-q and r-s, in picture coordinates.
        const long double d = (long double)(q.x - p.x) * (s.y - r.y) - (long double)(q.y - p.y) * (s.x - r.x);
        const long double t = ((long double)(r.x - p.x) * (s.y - r.y) - (long double)(r.y - p.y) * (s.x - r.x)) / d;
        return std::pair{p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)};
    };
    const auto [kx, ky] = kreuz(h.BottomLeft, h.TopRight, h.BottomRight, h.TopLeft);
    EXPECT_NEAR(static_cast<double>(x), static_cast<double>(kx), 1e-9);
    EXPECT_NEAR(static_cast<double>(130 - y), static_cast<double>(ky), 1e-9);

    // Three corners on one line span nothing.
    h.TopLeft = {0, 0}, h.TopRight = {100, 0}, h.BottomRight = {50, 0};
    EXPECT_FALSE(THintergrundAbbildung::Aus(h, 130));
}

TEST_F(Hintergrundplot, TheWarpPutsThePicturesCornersOnTheirRealPoints)
{
    const TBild bild = Koordinatenbild(201, 101);
    TBackGround h;
    h.ImageFileName = "bild.bmp";
    h.TopLeft = {0, 0}, h.TopRight = {200, 0}, h.BottomLeft = {0, 100}, h.BottomRight = {200, 100};
    h.x1 = 2, h.x2 = 8, h.y1 = 1, h.y2 = 9;
    const TBild w = Entzerren(bild, h, plot, 600, 400);
    ASSERT_EQ(w.Breite, 600);
    ASSERT_EQ(w.Hoehe, 400);
    // (2, 1) lies on pixel (155, 316), (8, 9) on (470, 44).
    EXPECT_EQ(plot.XPixel(2), 155);
    EXPECT_EQ(plot.YPixel(1), 316);
    EXPECT_EQ(w.Farbe(155, 316), bild.Farbe(0, 100)) << "BottomLeft";
    EXPECT_EQ(w.Farbe(470, 316), bild.Farbe(200, 100)) << "BottomRight";
    EXPECT_EQ(w.Farbe(155, 44), bild.Farbe(0, 0)) << "TopLeft";
    EXPECT_EQ(w.Farbe(470, 44), bild.Farbe(200, 0)) << "TopRight";
    // Halfway across and up: the picture's middle.
    EXPECT_EQ(w.Farbe(plot.XPixel(5), plot.YPixel(5)), bild.Farbe(100, 50));
    // Beyond the picture: white.
    EXPECT_EQ(w.Farbe(10, 10), FarbeWeiss);
    EXPECT_EQ(w.Farbe(599, 399), FarbeWeiss);

    // Degenerate records warp to white instead of dividing by zero.
    TBackGround flach = h;
    flach.x2 = flach.x1;
    const TBild leer = Entzerren(bild, flach, plot, 600, 400);
    for (TFarbe f : leer.Punkte) ASSERT_EQ(f, FarbeWeiss);
}

TEST_F(Hintergrundplot, TheGridDrawsTheBackgroundFirstAndAgainAtAnySize)
{
    TBackGround h;
    h.ImageFileName = "bild.bmp";
    h.TopLeft = {0, 0}, h.TopRight = {200, 0}, h.BottomLeft = {0, 100}, h.BottomRight = {200, 100};
    h.x1 = 0, h.x2 = 10, h.y1 = 0, h.y2 = 10;
    plot.HintergrundSetzen(h, std::make_unique<TBild>(Koordinatenbild(201, 101)));
    ASSERT_TRUE(plot.HatHintergrund());
    plot.Gitter(true);
    ASSERT_EQ(flaeche.bilder.size(), 1u);
    EXPECT_EQ(flaeche.bilder[0].Breite, 600);
    const TBild erstes = flaeche.bilder[0];

    // The picture drawn anew at another size (a resized window): warped for that size.
    TProtokollFlaeche gross(900, 500);
    ASSERT_TRUE(plot.Wiedergeben(gross));
    ASSERT_EQ(gross.bilder.size(), 1u);
    EXPECT_EQ(gross.bilder[0].Breite, 900);
    EXPECT_EQ(gross.bilder[0].Hoehe, 500);
    // The pixel of real (5, 5) shows the picture's middle at both sizes.
    TGrafik kopie;
    kopie.Image = &gross;
    kopie.xMin = 0, kopie.xMax = 10, kopie.yMin = 0, kopie.yMax = 10;
    kopie.Skalieren();
    EXPECT_EQ(gross.bilder[0].Farbe(kopie.XPixel(5), kopie.YPixel(5)), Farbwert(100, 50, 7));

    // Other ranges warp anew; without a change the picture stays.
    flaeche.Leeren();
    plot.Gitter(true);
    EXPECT_EQ(flaeche.bilder.at(0).Punkte, erstes.Punkte);
    plot.xMax = 20;
    plot.Skalieren();
    plot.Gitter(true);
    EXPECT_NE(flaeche.bilder.at(1).Punkte, erstes.Punkte);

    // Removed: no picture in the next grid.
    plot.HintergrundEntfernen();
    EXPECT_FALSE(plot.HatHintergrund());
    EXPECT_EQ(plot.BackGround.ImageFileName, "");
    flaeche.Leeren();
    plot.Gitter(true);
    EXPECT_TRUE(flaeche.bilder.empty());
}

TEST(Hintergrundecken, PlacedInsideThePictureAndGrabbedInOrder)
{
    TBackGround h;
    EckenSetzen(h, 1000, 800, 8);
    EXPECT_EQ(h.TopLeft, (TPunkt{8, 8}));
    EXPECT_EQ(h.TopRight, (TPunkt{992, 8}));
    EXPECT_EQ(h.BottomLeft, (TPunkt{8, 792}));
    EXPECT_EQ(h.BottomRight, (TPunkt{992, 792}));
    EXPECT_EQ(EckeGreifen(h, 990, 794, 16), 3);
    EXPECT_EQ(EckeGreifen(h, 500, 400, 16), -1);
    // Two corners within reach: the first in the order top-left, top-right, bottom-left, bottom-right.
    h.TopRight = {20, 12};
    h.BottomLeft = {10, 14};
    EXPECT_EQ(EckeGreifen(h, 15, 12, 16), 0);
    h.TopLeft = {300, 300};
    EXPECT_EQ(EckeGreifen(h, 15, 12, 16), 1);
}

TEST(Hintergrundbild, AMissingFileIsNamedInTheMessage)
{
    try {
        HintergrundbildLesen("/nonexistent/hinter.jpg");
        FAIL();
    } catch (const EFehler& e) {
        EXPECT_STREQ(e.what(), "Hintergrundbild: /nonexistent/hinter.jpg nicht gefunden");
    }
    const auto ordner = testbilder::Ordner("hintergrund");
    testbilder::Schreiben(ordner / "b.jpg", testbilder::BitmapBytes(Koordinatenbild(3, 2), {24}));
    EXPECT_EQ(HintergrundbildLesen((ordner / "b.jpg").string())->Farbe(2, 1), Farbwert(2, 1, 7));
    std::filesystem::remove_all(ordner);
}

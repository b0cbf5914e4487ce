#include "output/Bilddatei.h"

#include "base/Fehler.h"
#include "base/Massstab.h"

#include "Testbilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace sim;
using namespace testbilder;

namespace {

// 5 x 3 pixels (rows padded in every depth) in up to four colours.
TBild Muster(int farben)
{
    const TFarbe f[4] = {Farbwert(255, 0, 0), Farbwert(0, 255, 0), Farbwert(0, 0, 255), Farbwert(255, 255, 255)};
    TBild bild(5, 3, 0);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) bild.Zeile(y)[x] = f[(x + 2 * y) % farben];
    return bild;
}

std::string Meldung(std::string_view bytes)
{
    try {
        BildAusBytes(bytes, "x.bmp");
    } catch (const EFehler& e) {
        return e.what();
    }
    return "(gelesen)";
}

} // namespace

TEST(Bilddatei, EveryUncompressedBitmapDepthReadsItsPixels)
{
    struct Fall {
        TBitmapArt art;
        int farben;
        int bitProPixel;
    } faelle[] = {
        {{1}, 2, 1},
        {{4}, 4, 4},
        {{8}, 4, 8},
        {{8, true}, 4, 8},                 // rows from the top
        {{8, false, false, true}, 4, 8},   // the oldest header, 3-byte palette entries
        {{16}, 4, 15},                     // 5-5-5
        {{16, false, true}, 4, 16},        // 5-6-5 bit fields
        {{24}, 4, 24},
        {{24, true}, 4, 24},
        {{32}, 4, 32},
        {{32, false, true}, 4, 32},
    };
    for (const auto& f : faelle) {
        const TBild muster = Muster(f.farben);
        const TBild bild = BildAusBytes(BitmapBytes(muster, f.art), "x.bmp");
        ASSERT_EQ(bild.Breite, 5) << f.art.bits;
        ASSERT_EQ(bild.Hoehe, 3) << f.art.bits;
        EXPECT_EQ(bild.BitProPixel, f.bitProPixel) << f.art.bits;
        EXPECT_EQ(bild.Punkte, muster.Punkte) << f.art.bits << " bits, from the top " << f.art.vonOben;
    }
}

TEST(Bilddatei, TheKindIsToldByTheContentNotTheName)
{
    const std::string bitmap = BitmapBytes(Muster(3), {24});
    EXPECT_EQ(BildartErkennen(bitmap), TBildart::Bitmap);
    EXPECT_EQ(BildAusBytes(bitmap, "bild.jpg").Breite, 5) << "a bitmap named .jpg";
    EXPECT_EQ(BildartErkennen("\xFF\xD8\xFF\xE0"), TBildart::Jpeg);
    EXPECT_EQ(BildartErkennen("GIF89a"), TBildart::Unbekannt);
    EXPECT_EQ(Meldung("GIF89a..."), "Die Datei x.bmp ist weder ein JPEG-Bild noch eine Bitmap.");
}

TEST(Bilddatei, DamagedHugeOrUnreadKindsAreRefusedWithAMessage)
{
    const std::string gut = BitmapBytes(Muster(4), {24});
    const auto geaendert = [&](std::size_t stelle, std::string bytes) {
        std::string b = gut;
        b.replace(stelle, bytes.size(), bytes);
        return b;
    };
    std::string riesig = geaendert(18, std::string("\xA0\x86\x01\x00\xA0\x86\x01\x00", 8)); // 100000 x 100000
    struct Fall {
        std::string bytes;
        std::string meldung;
    } faelle[] = {
        {"BM", "Das Bild x.bmp ist nicht lesbar: der Dateikopf fehlt"},
        {gut.substr(0, gut.size() - 1), "Das Bild x.bmp ist nicht lesbar: die Bildpunkte fehlen"},
        {geaendert(14, std::string("\x20\0\0\0", 4)), "Das Bild x.bmp ist nicht lesbar: unbekannter Bildkopf"},
        {geaendert(28, std::string("\x02\0", 2)), "Das Bild x.bmp ist nicht lesbar: 2 Bit je Bildpunkt"},
        {geaendert(18, std::string("\0\0\0\0", 4)), "Das Bild x.bmp ist nicht lesbar: es hat keine Bildpunkte"},
        {riesig, "Das Bild x.bmp ist zu groß (100000 × 100000 Bildpunkte)."},
        {geaendert(30, std::string("\x01\0\0\0", 4)),
         "Das Bild x.bmp ist eine lauflängenkodierte Bitmap; nur unkomprimierte Bitmaps werden gelesen."},
        {geaendert(30, std::string("\x04\0\0\0", 4)), "Das Bild x.bmp ist eine Bitmap in einer Kompression, die nicht gelesen wird."},
        {std::string("\xFF\xD8\xFF\x00garbage", 11), "Das Bild x.bmp ist nicht lesbar: "},
    };
    for (const auto& f : faelle) EXPECT_EQ(Meldung(f.bytes).substr(0, f.meldung.size()), f.meldung);

    // A palette index beyond the colours the file lists shows black.
    TBitmapArt acht{8};
    std::string kurz = BitmapBytes(Muster(4), acht);
    kurz.replace(46, 4, std::string("\x02\0\0\0", 4)); // only two colours used
    const TBild bild = BildAusBytes(kurz, "x.bmp");
    EXPECT_EQ(bild.Farbe(0, 0), Farbwert(255, 0, 0));
    EXPECT_EQ(bild.Farbe(2, 0), 0u);

    // A bit field covering the whole pixel (found by fuzzing: a shift by 32) reads as one channel.
    std::string voll = BitmapBytes(Muster(4), {32, false, true});
    voll.replace(54, 4, std::string("\xFF\xFF\xFF\xFF", 4));
    const TBild rot = BildAusBytes(voll, "x.bmp");
    // White is 0x00FFFFFF of the 32 bits: 255 * 0xFFFFFF / 0xFFFFFFFF rounds to 1.
    EXPECT_EQ(rot.Farbe(3, 0) & 0xFF, 1u);
    EXPECT_EQ(rot.Farbe(1, 0) & 0xFF, 0u) << "green, 0x0000FF00, is nearly nothing of it";

    EXPECT_THROW(BildLesen("/nonexistent/bild.bmp"), EFehler);
}

TEST(Bilddatei, JpegFilesDecodeToTheirColours)
{
    if (!ImageMagickVorhanden()) GTEST_SKIP() << "ImageMagick (convert) is not installed";
    const auto ordner = Ordner("jpeg");
    struct Fall {
        const char* argumente;
        const char* name;
        TFarbe farbe;
    } faelle[] = {
        {"-size 40x30 xc:'rgb(10,200,30)' -quality 95", "farbe.jpg", Farbwert(10, 200, 30)},
        {"-size 40x30 xc:'rgb(128,128,128)' -colorspace Gray", "grau.jpeg", Farbwert(128, 128, 128)},
        {"-size 40x30 xc:'rgb(200,40,90)' -colorspace CMYK -quality 95", "cmyk.JPG", Farbwert(200, 40, 90)},
        {"-size 40x30 xc:'rgb(10,20,250)' -quality 95", "bitmapname.bmp", Farbwert(10, 20, 250)},  // a JPEG named .bmp
    };
    for (const auto& f : faelle) {
        // A name ending in .bmp would make convert write a bitmap: the kind is given explicitly.
        ASSERT_TRUE(Zeichnen(f.argumente, "jpg:" + (ordner / f.name).string())) << f.name;
        const TBild bild = BildLesen((ordner / f.name).string());
        ASSERT_EQ(bild.Breite, 40) << f.name;
        ASSERT_EQ(bild.Hoehe, 30) << f.name;
        EXPECT_EQ(bild.BitProPixel, 24);
        for (TFarbe p : bild.Punkte) EXPECT_LE(Farbabstand(p, f.farbe), 6) << f.name;
    }
    std::filesystem::remove_all(ordner);
}

TEST(Farbabstand, RoundedDistanceAndItsSquaredThresholdAgree)
{
    EXPECT_EQ(Farbabstand(Farbwert(0, 0, 0), Farbwert(3, 4, 0)), 5);
    EXPECT_EQ(Farbabstand(Farbwert(255, 255, 255), 0), 442);
    // The comparison of squared distances decides as the rounded root does, for every distance.
    for (int toleranz : {0, 1, 2, 3, 17, 50, 441, 442, 443}) {
        const int schwelle = QuadratischeSchwelle(toleranz);
        for (int d2 = 0; d2 <= 3 * 255 * 255; ++d2) {
            const bool rund = Runde(std::sqrt(static_cast<long double>(d2))) < toleranz;
            if (rund != (d2 < schwelle)) {
                ADD_FAILURE() << "tolerance " << toleranz << ", squared distance " << d2;
                break;
            }
        }
    }
}

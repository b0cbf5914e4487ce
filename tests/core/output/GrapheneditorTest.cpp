// The graph editor's data and view: reading a data file, drawing the curve within its border,
// zooming and shifting within the samples, dragging a sample, saving.

#include "Zeichenprotokoll.h"

#include "base/Fehler.h"
#include "output/Funktionsdatei.h"
#include "output/Grapheneditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace zeichenprotokoll;
namespace fs = std::filesystem;

namespace {

class Grapheneditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ordner = fs::temp_directory_path() / ("sim_geditor_" + std::to_string(::getpid()));
        fs::create_directories(ordner);
        editor.Grafik.Image = &bild;
    }
    void TearDown() override { fs::remove_all(ordner); }
    std::string Datei(const std::string& name, const std::string& text) const
    {
        std::ofstream(ordner / name, std::ios::binary) << text;
        return (ordner / name).string();
    }
    // A file of n samples y = i * i over xMin .. xMin + (n - 1).
    std::string Parabel(int n, long double xMin = 0)
    {
        TFunktionsdaten d;
        d.xMin = xMin;
        d.xMax = xMin + n - 1;
        for (int i = 0; i < n; ++i) d.Werte.push_back(i * i);
        return Datei("parabel.dat", FunktionsdatenAlsText(d));
    }
    std::vector<TLinie> Kurve() const
    {
        std::vector<TLinie> kurve;
        for (const TLinie& l : bild.linien)
            if (l.farbe == TGrapheneditor::Kurvenfarbe) kurve.push_back(l);
        return kurve;
    }
    std::string Fehler(const std::string& datei)
    {
        try {
            editor.Laden(datei);
        } catch (const EFehler& e) {
            return e.what();
        }
        return "(kein Fehler)";
    }

    fs::path ordner;
    TProtokollFlaeche bild{600, 400};
    TGrapheneditor editor;
};

TEST_F(Grapheneditor, RefusesFilesItCannotShowAndKeepsWhatItHad)
{
    ASSERT_EQ(Fehler(Parabel(4)), "(kein Fehler)");
    const std::string o = ordner.string();
    const std::pair<std::string, std::string> faelle[] = {
        {Datei("a.txt", "xMin=0\nxMax=1\n1\n2\n"), o + "/a.txt :Falsches Datei-Format"},
        {o + "/*.dat", o + "/*.dat : Keine Daten gewählt"},
        {o + "/fehlt.dat", o + "/fehlt.dat : Datei " + o + "/fehlt.dat existiert nicht"},
        {Datei("eins.dat", "xMin=0\nxMax=1\n1\n"), "weniger als 2 Daten in " + o + "/eins.dat"},
        {Datei("null.dat", "xMin=1\nxMax=1\n1\n2\n"), "In Datei " + o + "/null.dat ist xMax nicht größer als xMin"},
    };
    for (const auto& [datei, meldung] : faelle) EXPECT_EQ(Fehler(datei), meldung);
    EXPECT_EQ(editor.Daten.n(), 4);
    EXPECT_EQ(editor.Datei, o + "/parabel.dat");
}

TEST_F(Grapheneditor, EqualSamplesKeepTheirFieldsButGetAViewAroundThem)
{
    for (const char* wert : {"2", "0.1", "0", "-5", "1E20"}) {
        bild.Leeren();
        ASSERT_EQ(Fehler(Datei("gleich.dat", std::string("xMin=0\nxMax=3\n") + wert + "\n" + wert + "\n" + wert + "\n")), "(kein Fehler)");
        const long double v = editor.Daten.Werte[0];
        EXPECT_EQ(editor.Daten.yMin, v);
        EXPECT_EQ(editor.Daten.yMax, 0.1L) << "the documented field value";
        EXPECT_GT(editor.Grafik.yMax, editor.Grafik.yMin) << wert;
        EXPECT_LE(editor.Grafik.yMin, v);
        EXPECT_GE(editor.Grafik.yMax, v);
        EXPECT_TRUE(std::isfinite(editor.Grafik.yFaktor) && editor.Grafik.yFaktor > 0) << wert;
        EXPECT_EQ(Kurve().size(), 2u) << wert;
    }
}

TEST_F(Grapheneditor, DrawsTheSamplesInViewWithinTheBorder)
{
    editor.Laden(Parabel(11));
    EXPECT_EQ(Kurve().size(), 10u);
    EXPECT_TRUE(editor.PunkteZeigen) << "50 pixels between samples";
    EXPECT_FALSE(bild.pixel.empty());
    for (const TPixel& p : bild.pixel) EXPECT_EQ(p.farbe, FarbeRot);

    // Zoomed in on y around the middle: the steep end leaves the picture and is cut at its border.
    for (int i = 0; i < 4; ++i) editor.Zoomen(300, 200, TGrapheneditor::TZoom::ExpandY);
    bool beschnitten = false;
    for (const TLinie& l : Kurve()) {
        for (int y : {l.y1, l.y2}) {
            EXPECT_GE(y, TGrapheneditor::Rand);
            EXPECT_LE(y, 400 - TGrapheneditor::Rand);
            beschnitten = beschnitten || y == TGrapheneditor::Rand || y == 400 - TGrapheneditor::Rand;
        }
    }
    EXPECT_TRUE(beschnitten);
    for (const TPixel& p : bild.pixel) EXPECT_TRUE(p.y >= 8 && p.y <= 392) << p.y;

    // Many samples close together: no discs, and nothing to drag.
    bild.Leeren();
    editor.Laden(Parabel(1000));
    EXPECT_FALSE(editor.PunkteZeigen);
    EXPECT_TRUE(bild.pixel.empty());
    EXPECT_EQ(Kurve().size(), 999u);
}

TEST_F(Grapheneditor, ZoomStaysOnWholeStepsWithinTheSamples)
{
    // xMin 2.7: a limit truncated to a whole multiple of the step would lie before the samples.
    editor.Laden(Parabel(8, 2.7L));
    editor.Zoomen(editor.Grafik.XPixel(3), 200, TGrapheneditor::TZoom::ExpandX);
    EXPECT_EQ(editor.Grafik.xMin, 2.7L) << "2, truncated, is before the first sample";
    EXPECT_EQ(editor.Grafik.xMax, 7);
    for (int i = 0; i < 20; ++i) {
        editor.Zoomen(editor.Grafik.XPixel(3.2L), 200, TGrapheneditor::TZoom::ZoomIn);
        ASSERT_GT(editor.Grafik.xMax, editor.Grafik.xMin) << "never narrower than a step";
        ASSERT_GT(editor.Grafik.yMax, editor.Grafik.yMin);
    }
    for (int i = 0; i < 20; ++i) editor.Zoomen(300, 200, TGrapheneditor::TZoom::ZoomOut);
    EXPECT_GE(editor.Grafik.xMin, 2.7L);
    EXPECT_LE(editor.Grafik.xMax, 9.7L);
    EXPECT_EQ(editor.ObersteZeile(), 0);
    editor.Zoomen(300, 200, TGrapheneditor::TZoom::Keiner);
}

TEST_F(Grapheneditor, ShiftsByWholeStepsAndNotBeyondTheSamples)
{
    editor.Laden(Parabel(21)); // 0 .. 20
    editor.Grafik.xMin = 0;
    editor.Grafik.xMax = 10;
    editor.Zeichnen();         // 525 pixels for 10 steps: 50 pixels are 0.95 of a step
    editor.Verschieben(TGrapheneditor::TRichtung::Rechts);
    EXPECT_EQ(editor.Grafik.xMin, 1) << "at least one step";
    editor.Schiebeweite = 120; // 2.3 steps
    editor.Verschieben(TGrapheneditor::TRichtung::Rechts);
    EXPECT_EQ(editor.Grafik.xMin, 3);
    EXPECT_EQ(editor.Grafik.xMax, 13);
    EXPECT_EQ(editor.ObersteZeile(), 3);
    editor.Schiebeweite = 10000;
    editor.Verschieben(TGrapheneditor::TRichtung::Rechts);
    EXPECT_EQ(editor.Grafik.xMax, 20) << "up to the last sample";
    editor.Verschieben(TGrapheneditor::TRichtung::Links);
    EXPECT_EQ(editor.Grafik.xMin, 0) << "back to the first";

    // A view reaching beyond the last sample does not move left on "right".
    editor.Grafik.xMin = 15;
    editor.Grafik.xMax = 25;
    editor.Zeichnen();
    editor.Verschieben(TGrapheneditor::TRichtung::Rechts);
    EXPECT_EQ(editor.Grafik.xMin, 15);

    const long double y0 = editor.Grafik.yMin;
    editor.Schiebeweite = 50;
    editor.Verschieben(TGrapheneditor::TRichtung::Oben);
    EXPECT_NEAR(static_cast<double>(editor.Grafik.yMin - y0), static_cast<double>(50 / editor.Grafik.yFaktor), 1e-12);
    editor.Verschieben(TGrapheneditor::TRichtung::Unten);
    EXPECT_NEAR(static_cast<double>(editor.Grafik.yMin), static_cast<double>(y0), 1e-12);
}

TEST_F(Grapheneditor, DraggingASampleChangesItAndOnlyIt)
{
    editor.Laden(Parabel(11));
    TGrafik& g = editor.Grafik;
    const int spalte = g.XPixel(3), zeile = g.YPixel(9);
    editor.MausBewegt(spalte + 2, zeile - 2);
    EXPECT_EQ(editor.Heiss.Index, 3);
    EXPECT_TRUE(editor.ZiehenMoeglich(spalte + 1));
    EXPECT_FALSE(editor.ZiehenMoeglich(spalte + 3));
    editor.MausBewegt(spalte + 3, zeile);
    EXPECT_EQ(editor.Heiss.Index, -1) << "3 pixels off is not on it";
    // The margins left and right of the samples: the nearest index is within them, nothing hot.
    for (int x : {0, 599, -5000, 100000}) {
        editor.MausBewegt(x, zeile);
        EXPECT_EQ(editor.Heiss.Index, -1) << x;
    }

    editor.MausBewegt(spalte, zeile);
    const int ziel = g.YPixel(150);
    EXPECT_EQ(editor.Fallenlassen(ziel), 3);
    EXPECT_EQ(editor.Daten.Werte[3], g.YWert(ziel));
    EXPECT_GT(editor.Daten.yMax, 100) << "the range takes the new value";
    EXPECT_TRUE(editor.Geaendert);
    for (int i : {0, 1, 2, 4, 10}) EXPECT_EQ(editor.Daten.Werte[static_cast<std::size_t>(i)], i * i);

    editor.Heiss = {};
    EXPECT_EQ(editor.Fallenlassen(ziel), -1);
}

TEST_F(Grapheneditor, SavesWhatItShows)
{
    editor.Laden(Datei("k.dat", "xMin=-1\nxMax=1\n1\n2\n3\n"));
    editor.WertSetzen(1, 7.5L);
    EXPECT_TRUE(editor.Geaendert) << "a typed sample is an edit too";
    EXPECT_EQ(editor.Daten.yMax, 7.5L);
    editor.WertSetzen(3, 9); // no such row
    const std::string neu = (ordner / "neu.dat").string();
    editor.Speichern(neu);
    EXPECT_FALSE(editor.Geaendert);
    EXPECT_EQ(editor.Datei, neu);
    std::ifstream f(neu, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "xMin=-1\nxMax=1\n1\n7.5\n3\n");

    EXPECT_EQ(TGrapheneditor::Zelle(1.5L), "  1.500000");
    EXPECT_EQ(TGrapheneditor::Zelle(-12), "-12.000000");
    EXPECT_EQ(TGrapheneditor::Zelle(123456.25L), "123456.250000");

    editor.Leeren();
    EXPECT_FALSE(editor.HatDaten());
    bild.Leeren();
    editor.Zeichnen();
    EXPECT_TRUE(bild.linien.empty()) << "nothing drawn without samples";
}

} // namespace

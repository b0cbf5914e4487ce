#include "output/Felder.h"

#include "base/Fehler.h"
#include "model/Dokument.h"
#include "output/Grafikfenster.h"

#include "MitGrafikfenstern.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace sim;
using testbloecke::MitGrafikfenstern;

namespace {

constexpr TFarbe Feldfarbe = Farbwert(200, 0, 100);

class Felder_ : public MitGrafikfenstern {
protected:
    TGrafikFenster& Zeit() { return Fensterliste(schaltung).Eingebaut(FensterZeit); }
    TGrafikFenster& XY() { return Fensterliste(schaltung).Eingebaut(FensterXY); }
    static void Bereiche(TGrafikFenster& f, const char* x0, const char* x1, const char* y0, const char* y1)
    {
        f.xMinText = x0, f.xMaxText = x1, f.yMinText = y0, f.yMaxText = y1;
    }
    // The lines drawn in the field's colour.
    std::vector<zeichenprotokoll::TLinie> Feldlinien() const
    {
        std::vector<zeichenprotokoll::TLinie> linien;
        for (const auto& l : flaeche.linien)
            if (l.farbe == Feldfarbe) linien.push_back(l);
        return linien;
    }
    long Feldpixel() const
    {
        return std::count_if(flaeche.pixel.begin(), flaeche.pixel.end(), [](const auto& p) { return p.farbe == Feldfarbe; });
    }
    std::string Fehler(auto&& zeichnen)
    {
        try {
            zeichnen();
        } catch (const EFehler& e) {
            return e.what();
        }
        return "(gezeichnet)";
    }
    TRichtungsfeld Richtung(std::string term)
    {
        TRichtungsfeld r = RichtungsfeldVorgaben(Fensterliste(schaltung));
        r.TermString = RichtungsfeldVariablen(term);
        r.Color = Feldfarbe;
        return r;
    }
    TVektorfeld Vektor(std::string f1, std::string f2)
    {
        TVektorfeld v = VektorfeldVorgaben(Fensterliste(schaltung));
        v.TermString1 = std::move(f1), v.TermString2 = std::move(f2);
        v.Color = Feldfarbe;
        return v;
    }
};

} // namespace

TEST_F(Felder_, TheExampleGridHas21By11PointsEachWithDiscAndLineElement)
{
    Bereiche(Zeit(), "0", "10", "0", "10");
    const TRichtungsfeld r = Richtung("t - y");
    EXPECT_EQ(r.DeltaT, 0.5L);
    EXPECT_EQ(r.DeltaY, 1);
    EXPECT_EQ(r.TermString, "x1 - x2");
    RichtungsfeldZeichnen(r, Fensterliste(schaltung), schaltung.Konstantentabelle);
    EXPECT_EQ(Feldlinien().size(), 21u * 11u);
    EXPECT_EQ(Feldpixel(), 21 * 11 * static_cast<long>(ScheibenPunkte(0, 0, 4).size()));
    // Every element is 2 * 20 pixels long, centred on its point, in the real slope t - y.
    const TGrafik& g = Zeit().Grafik;
    for (const auto& l : Feldlinien()) {
        if (std::min(l.y1, l.y2) <= -2) continue;   // the top row leaves the image and is cut
        const long double laenge = std::hypot(l.x2 - l.x1, l.y2 - l.y1);
        EXPECT_NEAR(static_cast<double>(laenge), 40, 1.5);
        const long double t = g.XWert((l.x1 + l.x2) / 2), y = g.YWert((l.y1 + l.y2) / 2);
        const long double steigung = (g.YWert(l.y2) - g.YWert(l.y1)) / (g.XWert(l.x2) - g.XWert(l.x1));
        EXPECT_NEAR(static_cast<double>(std::atan(steigung)), static_cast<double>(std::atan(std::round(t * 2) / 2 - std::round(y))), 0.06);
    }
}

TEST_F(Felder_, EqualScalesGiveTheFortyFiveDegreeElement)
{
    // 500 x 500 pixels of plot over 0 .. 10 both ways: 50 pixels a unit across and up.
    zeichenprotokoll::TProtokollFlaeche quadrat(575, 560);
    Zeit().Grafik.Image = &quadrat;
    Bereiche(Zeit(), "0", "10", "0", "10");
    TRichtungsfeld r = Richtung("1");
    r.DeltaT = r.DeltaY = 20;   // one point only: (0, 0)
    RichtungsfeldZeichnen(r, Fensterliste(schaltung), schaltung.Konstantentabelle);
    std::vector<zeichenprotokoll::TLinie> linien;
    for (const auto& l : quadrat.linien)
        if (l.farbe == Feldfarbe) linien.push_back(l);
    ASSERT_EQ(linien.size(), 1u);
    const int px = Zeit().Grafik.XPixel(0), py = Zeit().Grafik.YPixel(0);
    EXPECT_EQ(linien[0].x1, px - 14);
    EXPECT_EQ(linien[0].y1, py + 14);
    EXPECT_EQ(linien[0].x2, px + 14);
    EXPECT_EQ(linien[0].y2, py - 14);
    Zeit().Grafik.Image = &flaeche;

    EXPECT_EQ(Richtungsversatz(1, 20, 50, 50)->dx, 14);
    EXPECT_EQ(Richtungsversatz(1, 20, 50, 50)->dy, 14);
    // Slopes beyond any number: vertical; not finite: nothing.
    EXPECT_EQ(Richtungsversatz(1e4000L, 20, 50, 50)->dx, 0);
    EXPECT_EQ(Richtungsversatz(1e4000L, 20, 50, 50)->dy, 20);
    EXPECT_EQ(Richtungsversatz(-1e4000L, 20, 50, 50)->dy, -20);
    EXPECT_EQ(Richtungsversatz(1e4900L, 20, 50, 50)->dy, 20) << "m * yFaktor overflows";
    EXPECT_FALSE(Richtungsversatz(INFINITY, 20, 50, 50));
    EXPECT_FALSE(Richtungsversatz(NAN, 20, 50, 50));
}

TEST_F(Felder_, PointsWhereTheSlopeIsUndefinedOrInfiniteStayEmpty)
{
    Bereiche(Zeit(), "0", "10", "0", "10");
    // sqrt of a negative number below y = 5: 21 columns of points from y = 5 to 10 remain.
    RichtungsfeldZeichnen(Richtung("sqrt(y - 5)"), Fensterliste(schaltung), schaltung.Konstantentabelle);
    EXPECT_EQ(Feldlinien().size(), 21u * 6u);
    EXPECT_EQ(Feldpixel(), 21 * 6 * static_cast<long>(ScheibenPunkte(0, 0, 4).size()));
    // exp beyond the range of numbers is infinite: skipped, the run goes on; a huge finite
    // slope is drawn vertical.
    flaeche.Leeren();
    EXPECT_EQ(Fehler([&] { RichtungsfeldZeichnen(Richtung("exp(1000 * t)"), Fensterliste(schaltung), schaltung.Konstantentabelle); }),
              "(gezeichnet)");
    // Every t has its elements (e^10000 is still a number here); only t = 0, slope 1, slants.
    const auto linien = Feldlinien();
    EXPECT_EQ(linien.size(), 21u * 11u);
    EXPECT_EQ(std::count_if(linien.begin(), linien.end(), [](const auto& l) { return l.x1 == l.x2; }), 20 * 11);
    // exp(12000) is not: those points stay empty, the others are drawn.
    flaeche.Leeren();
    RichtungsfeldZeichnen(Richtung("exp(1200 * t)"), Fensterliste(schaltung), schaltung.Konstantentabelle);
    EXPECT_EQ(Feldlinien().size(), 19u * 11u) << "t = 9.5 and 10 overflow";
}

TEST_F(Felder_, ArrowsAreTheirVectorsWithAHeadAndHugeOnesAreCut)
{
    // 500 x 500 plot pixels over 0 .. 10: 50 pixels a unit.
    zeichenprotokoll::TProtokollFlaeche quadrat(575, 560);
    XY().Grafik.Image = &quadrat;
    Bereiche(XY(), "0", "10", "0", "10");
    TVektorfeld v = Vektor("1", "0");
    v.DeltaX = v.DeltaY = 20;
    VektorfeldZeichnen(v, Fensterliste(schaltung), schaltung.Konstantentabelle);
    std::vector<zeichenprotokoll::TLinie> linien;
    for (const auto& l : quadrat.linien)
        if (l.farbe == Feldfarbe) linien.push_back(l);
    ASSERT_EQ(linien.size(), 3u);
    const int e = XY().Grafik.XPixel(0), f = XY().Grafik.YPixel(0);
    EXPECT_EQ((std::array{linien[0].x1, linien[0].y1, linien[0].x2, linien[0].y2}), (std::array{e, f, e + 50, f})) << "the shaft";
    EXPECT_EQ((std::array{linien[1].x1, linien[1].y1, linien[1].x2, linien[1].y2}), (std::array{e + 44, f - 6, e + 50, f}));
    EXPECT_EQ((std::array{linien[2].x1, linien[2].y1, linien[2].x2, linien[2].y2}), (std::array{e + 44, f + 6, e + 50, f}));
    XY().Grafik.Image = &flaeche;

    // An equilibrium shows its disc only.
    EXPECT_TRUE(PfeilLinien(100, 100, 100, 100).empty());

    // exp(x) over 0 .. 30 reaches 1e13 plot units: the run is not stopped, every line lies on
    // the image, and the shafts still point to the right.
    Bereiche(XY(), "0", "30", "0", "10");
    flaeche.Leeren();
    TVektorfeld e13 = Vektor("exp(x)", "y");
    EXPECT_EQ(Fehler([&] { VektorfeldZeichnen(e13, Fensterliste(schaltung), schaltung.Konstantentabelle); }), "(gezeichnet)");
    // Every point has its shaft, which starts at the point; heads whose tips are off the image
    // are cut away.
    const TGrafik& g = XY().Grafik;
    int schaefte = 0;
    for (const auto& l : Feldlinien()) {
        const long double x = g.XWert(l.x1), y = g.YWert(l.y1);
        if (std::fabs(x - std::round(x / 1.5L) * 1.5L) < 0.03L && std::fabs(y - std::round(y)) < 0.02L) {
            ++schaefte;
            EXPECT_GT(l.x2, l.x1) << "exp(x) > 0 points to the right";
        }
        EXPECT_TRUE(-2 <= l.x1 && l.x1 <= 601 && -2 <= l.x2 && l.x2 <= 601) << l.x1 << " " << l.x2;
        EXPECT_TRUE(-2 <= l.y1 && l.y1 <= 401 && -2 <= l.y2 && l.y2 <= 401) << l.y1 << " " << l.y2;
    }
    EXPECT_EQ(schaefte, 21 * 11);
    EXPECT_EQ(e13.TermString1, "exp(x1)") << "held with x1 and x2 from the first drawing on";
    EXPECT_EQ(e13.TermString2, "x2");
}

TEST_F(Felder_, FailuresNameTheFieldWindow)
{
    TRichtungsfeld r = Richtung("t");
    r.Grafik = "keine";
    EXPECT_EQ(Fehler([&] { RichtungsfeldZeichnen(r, Fensterliste(schaltung), schaltung.Konstantentabelle); }),
              "keine gültige Zeit-Grafik ausgewählt\n\rim Richtungsfeld-Formular");
    r = Richtung("t");
    r.DeltaY = 0;
    EXPECT_EQ(Fehler([&] { RichtungsfeldZeichnen(r, Fensterliste(schaltung), schaltung.Konstantentabelle); }),
              "Der Gitterabstand muss größer als 0 sein.\n\rim Richtungsfeld-Formular");
    r = Richtung("t +");
    const std::string parser = Fehler([&] { RichtungsfeldZeichnen(r, Fensterliste(schaltung), schaltung.Konstantentabelle); });
    EXPECT_NE(parser, "(gezeichnet)");
    EXPECT_TRUE(parser.ends_with("\n\rim Richtungsfeld-Formular")) << parser;
    TVektorfeld v = Vektor("x", "y");
    v.Grafik = "Zeit-Grafik 7";
    EXPECT_EQ(Fehler([&] { VektorfeldZeichnen(v, Fensterliste(schaltung), schaltung.Konstantentabelle); }),
              "keine gültige xy-Grafik ausgewählt\n\rim Vektorfeld-Formular");
    v = Vektor("x", "y");
    v.DeltaX = 1e-7L;
    EXPECT_EQ(Fehler([&] { VektorfeldZeichnen(v, Fensterliste(schaltung), schaltung.Konstantentabelle); }),
              "Das Gitter wäre zu fein: höchstens 500 Abstände je Achse.\n\rim Vektorfeld-Formular");
}

TEST(Feldgitter, IntervalsCountWithAToleranceAndWithinBounds)
{
    EXPECT_EQ(FeldIntervalle(0, 10, 0.5L), 20);
    EXPECT_EQ(FeldIntervalle(0, 2.1L, 0.1L), 21) << "2.1 / 0.1 falls a rounding error short of 21";
    EXPECT_EQ(FeldIntervalle(0, 10, 30), 0) << "a spacing beyond the range: the first column only";
    EXPECT_EQ(FeldIntervalle(0, 10, 0.02L), 500);
    EXPECT_THROW(FeldIntervalle(0, 10, 0.0199L), EFehler);
    EXPECT_THROW(FeldIntervalle(0, 10, 0), EFehler);
    EXPECT_THROW(FeldIntervalle(0, 10, -1), EFehler);
    EXPECT_THROW(FeldIntervalle(0, 10, NAN), EFehler);
    EXPECT_EQ(FeldabstandMeldung(0.5L, 1, 0, 10, 0, 10), "");
    EXPECT_EQ(FeldabstandMeldung(0.5L, 0, 0, 10, 0, 10), "Der Gitterabstand muss größer als 0 sein.");
    EXPECT_EQ(FeldabstandMeldung(1e-9L, 1, 0, 10, 0, 10), "Das Gitter wäre zu fein: höchstens 500 Abstände je Achse.");
}

TEST(Feldvariablen, TAndXAreTimeAndYTheValueAsWholeWords)
{
    EXPECT_EQ(RichtungsfeldVariablen("t*y + x - sin(t)/exp(y)"), "x1*x2 + x1 - sin(x1)/exp(x2)");
    EXPECT_EQ(RichtungsfeldVariablen("tx + x1 + y2"), "tx + x1 + y2");
    EXPECT_EQ(VektorfeldVariablen("x*y - t"), "x1*x2 - t");
    EXPECT_EQ(VektorfeldVariablen(VektorfeldVariablen("x*y")), "x1*x2") << "a second replacement changes nothing";
}

TEST_F(Felder_, ActiveFieldsAreDrawnAtTheStartOfARunAndTheirErrorsStopIt)
{
    Bereiche(Zeit(), "0", "10", "0", "10");
    TRichtungsfeld r = Richtung("1");
    r.Aktiv = r.BenutzerDefiniert = true;
    Felder(schaltung).Richtungsfeld = r;
    schaltung.Lauf.StartInit = true;
    schaltung.Initialisieren();
    EXPECT_EQ(Feldlinien().size(), 231u);
    // Without "Grafik immer neu" the old picture stays and nothing is drawn.
    flaeche.Leeren();
    fenster.grafikNeu = false;
    schaltung.Initialisieren();
    EXPECT_TRUE(Feldlinien().empty());
    fenster.grafikNeu = true;
    Felder(schaltung).Vektorfeld = Vektor("x", "y");
    Felder(schaltung).Vektorfeld.Aktiv = true;
    Felder(schaltung).Vektorfeld.Grafik = "weg";
    EXPECT_THROW(schaltung.Initialisieren(), EFehler);
}

TEST_F(Felder_, SettingsAreUndoableEditsAndGoWithTheModel)
{
    TRichtungsfeld r = Richtung("t");
    r.BenutzerDefiniert = true;
    EXPECT_TRUE(RichtungsfeldSetzen(dokument, r));
    EXPECT_FALSE(RichtungsfeldSetzen(dokument, r)) << "no change, no edit";
    EXPECT_TRUE(dokument.Geaendert());
    EXPECT_EQ(Felder(schaltung).Richtungsfeld, r);
    TVektorfeld v = Vektor("y", "-x");
    v.BenutzerDefiniert = true;
    EXPECT_TRUE(VektorfeldSetzen(dokument, v));
    ASSERT_TRUE(dokument.Rueckgaengig());
    EXPECT_EQ(Felder(schaltung).Vektorfeld, TVektorfeld{});
    ASSERT_TRUE(dokument.Rueckgaengig());
    EXPECT_EQ(Felder(schaltung).Richtungsfeld, TRichtungsfeld{});
    EXPECT_FALSE(dokument.Geaendert());
    ASSERT_TRUE(dokument.Wiederholen());
    EXPECT_EQ(Felder(schaltung).Richtungsfeld, r);
    // Closing the model forgets them.
    schaltung.AllesLoeschen();
    EXPECT_EQ(Felder(schaltung).Richtungsfeld, TRichtungsfeld{});
}

TEST_F(Felder_, FieldsFollowTheirWindowWhenItIsRenamedOrClosed)
{
    TFensterliste& liste = Fensterliste(schaltung);
    TGrafikFenster& zweites = liste.Neu(FensterZeit, "0", "10");
    Felder(schaltung).Richtungsfeld.Grafik = zweites.Caption;
    EXPECT_EQ(liste.Ausgaben(zweites, schaltung), "Richtungsfeld-Formular");
    EXPECT_EQ(liste.Umbenennen(zweites, "Phasen", schaltung), "");
    EXPECT_EQ(Felder(schaltung).Richtungsfeld.Grafik, "Phasen");
    Felder(schaltung).Vektorfeld.Grafik = "Phasen";
    EXPECT_EQ(liste.Ausgaben(zweites, schaltung), "Richtungsfeld-Formular, Vektorfeld-Formular");
    liste.Schliessen(zweites, schaltung);
    EXPECT_EQ(Felder(schaltung).Richtungsfeld.Grafik, "Zeit-Grafik");
    EXPECT_EQ(Felder(schaltung).Vektorfeld.Grafik, "xy-Grafik");
}

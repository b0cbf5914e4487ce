#include "Blockhilfen.h"

#include "base/Zahltext.h"
#include "blocks/Aggregierer.h"
#include "blocks/Funktion.h"
#include "blocks/Verfahrensbefehle.h"
#include "model/Eigenschaften.h"
#include "model/befehle/Blockwerte.h"
#include "output/Anzeige.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <tuple>
#include <cstdio>
#include <sstream>

using namespace blocktest;

namespace {

enum Art { Summe, Maximum, Minimum, Mittelwert, Integral };

// A1 sweeping x (and y), fed by F1 = <formel>(x, y).
class Aggregierer : public MitBloecken {
protected:
    TAggregierer& a = Erzeuge<TAggregierer>(TypAggregierer, "A1");
    TFunktion& f = Erzeuge<TFunktion>(TypFunktion, "F1");

    long double Wert(int art, const std::string& formel, std::array<long double, 3> x, std::array<long double, 3> y = {})
    {
        if (y[2] != 0 && a.AnzahlAusgaenge < 3) ZweiterParameter();
        a.AggregatTypItemIndex = art;
        std::tie(a.xvon, a.xbis, a.xSchrittweite) = std::tuple(x[0], x[1], x[2]);
        std::tie(a.yvon, a.ybis, a.ySchrittweite) = std::tuple(y[0], y[1], y[2]);
        f.Memo.Text = formel;
        schaltung.Initialisieren();
        return a.GetA();
    }
    void ZweiterParameter()
    {
        ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TParameterHinzufuegen>(a)));
        if (f.AnzahlEingaenge < 2) f.PlusLabelClick();
        Verbinde(a, 3, f, 2);
    }
    void SetUp() override
    {
        MitBloecken::SetUp();
        Verbinde(a, 2, f, 1);
        Verbinde(f, 1, a, 1);
    }
    TEigenschaften Eigenschaften() const
    {
        TEigenschaften e;
        a.GetEigenschaften(e);
        return e;
    }
};

} // namespace

TEST_F(Aggregierer, EinParameter)
{
    struct Fall {
        int art;
        const char* formel;
        std::array<long double, 3> x;
        const char* wert;
    };
    const Fall faelle[] = {
        {Summe, "x", {1, 10, 1}, "55"},
        {Mittelwert, "x", {1, 10, 1}, "5.5"},
        {Maximum, "-x", {1, 10, 1}, "-1"},
        {Minimum, "(x-4)^2", {1, 10, 1}, "0"},
        {Summe, "x", {1, 10, 3}, "22"},             // 1, 4, 7, 10
        {Summe, "x", {0.1L, 0.7L, 0.1L}, "2.8"},    // 7 points, though 0.6/0.1 is 5.999… in binary
        {Summe, "1", {0.05L, 0.7L, 0.05L}, "14"},
        {Integral, "x^2", {0, 1, 0.5L}, "0.333333333333333"},   // n = 2: Simpson, exact
        {Integral, "x^2", {0, 1.5L, 0.5L}, "1.1875"},           // n = 3: trapezoid
        {Integral, "x^2", {0, 0.9L, 0.3L}, "0.2565"},           // n = 3 by the tolerant count
        {Integral, "x", {0, 1, 0.3L}, "0.5"},       // the remainder 0.9 … 1 by its true width
        {Integral, "x", {0, 0.2L, 0.3L}, "0.02"},   // no whole step at all
        {Integral, "x", {2, 2, 1}, "0"},
        {Summe, "x", {2, 2, 1}, "2"},
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(ZahlAlsText(Wert(c.art, c.formel, c.x)), c.wert) << a.AggregatTypen[static_cast<std::size_t>(c.art)] << " " << c.formel << " " << a.XBereichText();
    // Output 2 rests at the last grid point.
    Wert(Summe, "x", {0.1L, 0.7L, 0.1L});
    EXPECT_EQ(a.A[2], 0.7L);
}

TEST_F(Aggregierer, WasNichtVomParameterAbhaengtWirdJeSweepEinmalBerechnet)
{
    // F1 = x·F2 with F2 = 2·Q1: F2 does not read the parameter, so the fast run computes it
    // once per sweep of the 10 points; the plain protocol at every point. A display of F1 read
    // after the sweep sees the value at the last point in both.
    auto& q = testbloecke::Neu<TZaehler>(schaltung);
    auto& f2 = Erzeuge<TFunktion>(TypFunktion, "F2");
    f2.Memo.Text = "2*x1";
    Verbinde(q, 1, f2, 1);
    f.PlusLabelClick();
    Verbinde(f2, 1, f, 2);
    for (TLaufart art : {TLaufart::Schnell, TLaufart::Nachfrage}) {
        schaltung.LaufartSetzen(art);
        EXPECT_EQ(Wert(Summe, "x1*x2", {1, 10, 1}), 110);
        EXPECT_EQ(f.GetA(), 20);
        q.anfragen = 0;
        WerteGeaendert(); // a new phase
        EXPECT_EQ(a.GetA(), 110);
        if (art == TLaufart::Schnell) EXPECT_EQ(q.anfragen, 1);
        else EXPECT_EQ(q.anfragen, 10);
    }
}

TEST_F(Aggregierer, ZweiParameter)
{
    f.PlusLabelClick();
    struct Fall {
        int art;
        const char* formel;
        std::array<long double, 3> x, y;
        const char* wert;
    };
    const Fall faelle[] = {
        {Summe, "x*y", {1, 3, 1}, {1, 2, 1}, "18"},
        {Mittelwert, "x*y", {1, 3, 1}, {1, 2, 1}, "3"},
        {Maximum, "x-y", {1, 3, 1}, {1, 2, 1}, "2"},
        {Integral, "x*y", {0, 1, 0.5L}, {0, 2, 0.5L}, "1"},
        {Integral, "x+y", {0, 1, 0.25L}, {1, 2, 0.25L}, "2"},
        {Integral, "1", {0, 1, 0.3L}, {0, 1, 0.3L}, "1"}, // remainders by their true widths, not 0.81
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(ZahlAlsText(Wert(c.art, c.formel, c.x, c.y)), c.wert) << c.formel << " " << a.XBereichText() << " " << a.YBereichText();
    EXPECT_EQ(a.A[2], 1);
    EXPECT_EQ(a.A[3], 1);
}

TEST_F(Aggregierer, VergleichMitNumpyUndScipy)
{
    // Sums, Simpson's and the trapezoidal rule, in 1-D and 2-D, against the Python libraries.
    if (std::system("/usr/bin/python3 -c 'import numpy, scipy.integrate' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-numpy and python3-scipy are not installed";
    struct Fall {
        int art;
        std::array<long double, 3> x, y;
    };
    const Fall faelle[] = {
        {Summe, {0.1L, 0.7L, 0.1L}, {}},      {Mittelwert, {-1, 2, 0.25L}, {}}, {Integral, {0, 2, 0.1L}, {}},
        {Integral, {0, 2.1L, 0.3L}, {}},     {Integral, {0, 1, 0.3L}, {}},     {Integral, {0, 1.2L, 0.2L}, {0, 0.9L, 0.3L}},
        {Integral, {0, 1, 0.3L}, {1, 2, 0.4L}}, {Summe, {0, 1, 0.25L}, {0, 0.6L, 0.2L}},
    };
    std::ostringstream skript;
    skript << "import numpy as np\nfrom scipy.integrate import simpson\n"
              "def f(x, y=None): return np.sin(3*x)+x*x if y is None else np.sin(3*x)*np.exp(y/2)+x*x*y\n"
              "def punkte(v, b, h):\n"
              "    n = int(np.trunc((b - v) / h + 1e-9 * max(1, abs((b - v) / h))))\n"
              "    p = v + h * np.arange(n + 1)\n"
              "    rest = (b - v) / h - n > 1e-9 * max(1, abs((b - v) / h))\n"
              "    if not rest: p[-1] = b\n"
              "    return p, rest\n"
              "def integral1(v, b, h):\n"
              "    p, rest = punkte(v, b, h)\n"
              "    w = f(p)\n"
              "    n = len(p) - 1\n"
              "    s = 0.0 if n == 0 else simpson(w, dx=h) if n % 2 == 0 else np.trapz(w, dx=h)\n"
              "    return s + (np.trapz([w[-1], f(b)], [p[-1], b]) if rest else 0.0)\n"
              "def achse(v, b, h):\n"
              "    p, rest = punkte(v, b, h)\n"
              "    return np.append(p, b) if rest else p\n"
              "def integral2(xs, ys):\n"
              "    X, Y = achse(*xs), achse(*ys)\n"
              "    return np.trapz([np.trapz(f(x, Y), Y) for x in X], X)\n"
              "faelle = [\n";
    for (const Fall& c : faelle) {
        skript << "  (" << c.art;
        for (long double v : c.x) skript << ", " << ZahlAlsText(v);
        for (long double v : c.y) skript << ", " << ZahlAlsText(v);
        skript << "),\n";
    }
    skript << "]\n"
              "for art, xv, xb, xh, yv, yb, yh in faelle:\n"
              "    zwei = yh != 0\n"
              "    if art == 4: r = integral2((xv, xb, xh), (yv, yb, yh)) if zwei else integral1(xv, xb, xh)\n"
              "    else:\n"
              "        X = punkte(xv, xb, xh)[0]\n"
              "        w = np.array([[f(x, y) for y in punkte(yv, yb, yh)[0]] for x in X]) if zwei else f(X)\n"
              "        r = w.sum() if art == 0 else w.mean()\n"
              "    print(repr(float(r)))\n";
    const std::string datei = ::testing::TempDir() + "aggregierer_orakel.py";
    {
        std::FILE* aus = std::fopen(datei.c_str(), "w");
        ASSERT_NE(aus, nullptr);
        std::fputs(skript.str().c_str(), aus);
        std::fclose(aus);
    }
    std::FILE* ein = popen(("/usr/bin/python3 " + datei).c_str(), "r");
    ASSERT_NE(ein, nullptr);
    std::string ausgabe;
    for (char puffer[256]; std::fgets(puffer, sizeof puffer, ein);) ausgabe += puffer;
    ASSERT_EQ(pclose(ein), 0) << ausgabe;
    std::istringstream werte(ausgabe);
    for (const Fall& c : faelle) {
        double erwartet = 0;
        ASSERT_TRUE(werte >> erwartet) << ausgabe;
        const bool zwei = c.y[2] != 0;
        const long double wert = Wert(c.art, zwei ? "sin(3*x)*exp(y/2)+x*x*y" : "sin(3*x)+x*x", c.x, c.y);
        EXPECT_NEAR(static_cast<double>(wert), erwartet, 1e-12 * std::max(1.0, std::fabs(erwartet))) << a.XBereichText() << " " << a.YBereichText();
    }
}

TEST_F(Aggregierer, FehlerBeimStart)
{
    struct Fall {
        int art;
        std::array<long double, 3> x;
        const char* meldung;
    };
    const Fall faelle[] = {
        {-1, {1, 10, 1}, "AggregatTyp nicht gewählt in A1"},
        {Mittelwert, {1, 10, 0}, "In Aggregierer A1 muss x Schrittweite größer als 0 sein"},
        {Mittelwert, {1, 10, -5}, "In Aggregierer A1 muss x Schrittweite größer als 0 sein"},
        {Maximum, {10, 1, 1}, "In Aggregierer A1 darf x bis nicht kleiner als x von sein"},
        {Summe, {0, 1, 1E-300L}, "In Aggregierer A1 ergibt x Schrittweite zu viele Gitterpunkte"},
    };
    for (const Fall& c : faelle)
        EXPECT_EQ(FehlerVon([&] { Wert(c.art, "x", c.x); }), c.meldung);
    // Output 1 read back into its own sweep is an error, not an endless recursion.
    Verbinde(a, 1, f, 1);
    EXPECT_EQ(FehlerVon([&] { Wert(Summe, "x1", {1, 10, 1}); }),
              "Aggregierer A1 liest sein eigenes Ergebnis (Ausgang 1 führt zu seinem Eingang zurück)");
}

TEST_F(Aggregierer, LangerSweepLaesstDenBenutzerHandeln)
{
    Wert(Summe, "x", {1, 1000, 1});
    EXPECT_EQ(fenster.nachrichten, 10) << "every 100 grid points";
    // Abbrechen during a run's sweep: the sweep ends at once with 0.
    auto& anzeige = Erzeuge<TAnzeige>(TypAnzeige, "W1");
    Verbinde(a, 1, anzeige, 1);
    a.xbis = 1E6L;
    Lauffelder("0", "1", "1");
    fenster.nachrichten = 0;
    fenster.skript = [&] { lauf_.Abbruch = true; };
    lauf.Starten();
    EXPECT_EQ(a.A[1], 0);
    EXPECT_LT(fenster.nachrichten, 5);
}

TEST_F(Aggregierer, ParameterUmbenennenBehaeltDieBereiche)
{
    a.xvon = 2;
    a.xbis = 4;
    a.xSchrittweite = 0.5L;
    const TEigenschaften vorher = Eigenschaften();
    EXPECT_EQ(vorher.Zeilen(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Name", "A1"}, {"1.ParameterName", "x"}, {"x von", "2"}, {"x bis", "4"}, {"x Schrittweite", "0.5"}}));
    TEigenschaften e = vorher;
    e.Schreiben("1.ParameterName", "t");
    e.Schreiben("x bis", "5");
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TEigenschaftenSetzen>(a, e)));
    EXPECT_EQ(a.ParameterNameX, "t");
    EXPECT_EQ(a.XBereichText(), "t=2..5(0.5)");
    EXPECT_EQ(a.Ausgaenge[2]->Ausgangsname(), "t");
    EXPECT_EQ(Eigenschaften().Lesen("t bis"), "5");
    dokument.Rueckgaengig();
    EXPECT_EQ(Eigenschaften().Zeilen(), vorher.Zeilen());

    // The second parameter: its rows appear, the block grows by a row; undone, it shrinks back.
    const int hoehe = a.Hoehe;
    ASSERT_TRUE(dokument.Ausfuehren(std::make_unique<TParameterHinzufuegen>(a)));
    EXPECT_EQ(a.Dimension(), 2);
    EXPECT_EQ(a.Hoehe, hoehe + 15);
    EXPECT_EQ(a.Ausgaenge[3]->Ausgangsname(), "y");
    EXPECT_EQ(Eigenschaften().Lesen("y Schrittweite"), "1");
    EXPECT_FALSE(dokument.Ausfuehren(std::make_unique<TParameterHinzufuegen>(a))) << "at most two parameters";
    dokument.Rueckgaengig();
    EXPECT_EQ(a.AnzahlAusgaenge, 2);
    EXPECT_EQ(a.Hoehe, hoehe);
    EXPECT_FALSE(Eigenschaften().Enthaelt("2.ParameterName"));
}

TEST_F(Aggregierer, ModelldateiUndGleichungsliste)
{
    ZweiterParameter();
    a.AggregatTypItemIndex = Integral;
    a.ParameterNameY = "u";
    a.ybis = 3;
    std::vector<std::string> zeilen;
    a.Store(zeilen);
    EXPECT_EQ(std::vector<std::string>(zeilen.begin() + 1, zeilen.end()),
              (std::vector<std::string>{"    <ParameterNameX>x</ParameterNameX>", "    <xvon>1</xvon>", "    <xbis>10</xbis>",
                                        "    <xSchrittweite>1</xSchrittweite>", "    <Dimension>2</Dimension>",
                                        "    <ParameterNameY>u</ParameterNameY>", "    <yvon>1</yvon>", "    <ybis>3</ybis>",
                                        "    <ySchrittweite>1</ySchrittweite>", "    <AggregatTypItemIndex>4</AggregatTypItemIndex>"}));
    auto& b = Erzeuge<TAggregierer>(TypAggregierer, "A2");
    b.Laden(TKinder(zeilen));
    EXPECT_EQ(b.AnzahlAusgaenge, 3);
    EXPECT_EQ(b.YBereichText(), "u=1..3(1)");
    EXPECT_EQ(b.AggregatTypItemIndex, Integral);
    EXPECT_EQ(b.Hoehe, a.Hoehe);

    TTextliste liste;
    a.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, std::vector<std::string>{"A1 = Integral von [var:F1@-1] über x=1..10(1), u=1..3(1)"});
}

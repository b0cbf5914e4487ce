#include "Blockhilfen.h"

#include "base/Zahltext.h"
#include "blocks/Funktion.h"
#include "blocks/Interpolation.h"
#include "blocks/Konstante.h"
#include "blocks/Tafel.h"
#include "blocks/Verfahrensbefehle.h"
#include "blocks/Zeit.h"
#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"

#include <cmath>

using namespace blocktest;

namespace {

// T1 fed by the constant K1.
class Tafel : public MitBloecken {
protected:
    TKonstante& k = Erzeuge<TKonstante>(TypKonstante, "K1");
    TTafel& t = Erzeuge<TTafel>(TypFunktionsTafel, "T1");

    void SetUp() override
    {
        MitBloecken::SetUp();
        Verbinde(k, 1, t, 1);
    }
    long double Bei(long double x)
    {
        k.Memo.Text = ZahlAlsText(x, 18);
        schaltung.Initialisieren();
        return t.GetA();
    }
};

// A formula text the interpolation wrote, evaluated at x as a table row reads it.
long double Formelwert(const std::string& text, long double x)
{
    std::array<std::string, 16> namen;
    namen[1] = "x";
    TArgumente a{};
    a[1] = x;
    bool ok = true;
    return LiesTerm(NamenDurchVariablenErsetzen(text, namen, TNamensModus::Formel))->Auswerten(a, ok);
}

TStuetzpunkte Punkte(std::initializer_list<std::pair<long double, long double>> p)
{
    TStuetzpunkte q;
    for (auto [x, y] : p) q.push_back({x, y});
    return q;
}

} // namespace

TEST_F(Tafel, IntervalleUndIhreKlammern)
{
    // The new block's table: 0 below 0, 1 from 0 on.
    EXPECT_EQ(Bei(-0.001L), 0);
    EXPECT_EQ(Bei(0), 1);
    EXPECT_EQ(Bei(5), 1);
    // The common bracket at 2 decides which interval holds 2.
    t.Zeilen = {{"]", "-oo", "2", "]", "10"}, {"]", "2", "oo", "[", "20"}};
    EXPECT_EQ(Bei(2), 10);
    t.Zeilen = {{"]", "-oo", "2", "[", "10"}, {"[", "2", "oo", "[", "20"}};
    EXPECT_EQ(Bei(2), 20);
    EXPECT_EQ(Bei(1.999L), 10);
    // A formula that is not defined gives 0; one row covering everything works.
    t.Zeilen = {{"]", "-oo", "oo", "[", "ln(x1)"}};
    EXPECT_EQ(Bei(-1), 0);
    EXPECT_EQ(Bei(1), 0);
    EXPECT_EQ(ZahlAlsText(Bei(2)), "0.693147180559945");
}

TEST_F(Tafel, SuchbaumGleichtDerSucheZeileFuerZeile)
{
    // Tables of up to 40 rows with random bounds and brackets, looked up at every bound and
    // between them, against the plain scan through the rows.
    std::uint64_t s = 7;
    auto zahl = [&](int n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
    };
    for (int runde = 0; runde < 30; ++runde) {
        const int n = 1 + zahl(40);
        std::vector<int> grenzen;
        for (int g = zahl(5); static_cast<int>(grenzen.size()) < n - 1; g += 1 + zahl(3)) grenzen.push_back(g);
        TTafelzeilen zeilen;
        std::string klammer = "]";
        for (int r = 0; r < n; ++r) {
            const std::string rechts = r + 1 < n ? (zahl(2) ? "[" : "]") : "[";
            zeilen.push_back({klammer, r == 0 ? "-oo" : std::to_string(grenzen[static_cast<std::size_t>(r - 1)]),
                              r + 1 < n ? std::to_string(grenzen[static_cast<std::size_t>(r)]) : "oo", rechts, std::to_string(r)});
            klammer = rechts;
        }
        t.Zeilen = zeilen;
        const auto erwartet = [&](long double x) -> long double {
            for (int r = 0; r < n; ++r) {
                const TTafelzeile& z = zeilen[static_cast<std::size_t>(r)];
                const bool ueberLinks = z[1] == "-oo" || x > std::stold(z[1]) || (x == std::stold(z[1]) && z[0] == "[");
                const bool unterRechts = z[2] == "oo" || x < std::stold(z[2]) || (x == std::stold(z[2]) && z[3] == "]");
                if (ueberLinks && unterRechts) return r;
            }
            return -1;
        };
        for (long double x = -1; x <= (grenzen.empty() ? 1 : grenzen.back() + 1); x += 0.5L)
            ASSERT_EQ(Bei(x), erwartet(x)) << "x = " << static_cast<double>(x) << ", " << n << " rows";
    }
}

TEST_F(Tafel, FehlerhafteTafeln)
{
    struct Fall {
        TTafelzeilen zeilen;
        const char* meldung;
    };
    const Fall faelle[] = {
        {{{"[", "-oo", "oo", "[", "1"}}, "linke Klammer in Intervall 1 muss \"]\" sein"},
        {{{"]", "0", "oo", "[", "1"}}, "linker Rand in Intervall 1 muss \"-oo\" sein"},
        {{{"]", "-oo", "0", "(", "0"}, {"[", "0", "oo", "[", "1"}}, "rechte Klammer in Intervall 1 muss \"[\" oder \"]\" sein"},
        {{{"]", "-oo", "0", "[", "0"}, {"]", "0", "oo", "[", "1"}}, "linke Klammer in Intervall 2 und rechte Klammer in Intervall 1 müssen übereinstimmen"},
        {{{"]", "-oo", "a", "[", "0"}, {"[", "0", "oo", "[", "1"}}, "rechter Rand im Intervall 1 kann nicht in eine Zahl umgwandelt werden"},
        {{{"]", "-oo", "0", "[", "0"}, {"[", "", "oo", "[", "1"}}, "linker Rand im Intervall 2 kann nicht in eine Zahl umgwandelt werden"},
        {{{"]", "-oo", "2", "[", "0"}, {"[", "3", "oo", "[", "1"}}, "linker Rand im Intervall 2 muss mit dem rechten Rand im Intervall 1 übereinstimmen"},
        {{{"]", "-oo", "0", "[", "0"}, {"[", "0", "oo", "]", "1"}}, "rechte Klammer im letzten Intervall muss \"[\" sein"},
        {{{"]", "-oo", "0", "[", "0"}, {"[", "0", "9", "[", "1"}}, "rechter Rand im letzten Intervall muss \"oo\" sein"},
        // Bounds out of order would look up the wrong rows without a word.
        {{{"]", "-oo", "5", "[", "0"}, {"[", "5", "3", "[", "1"}, {"[", "3", "oo", "[", "2"}},
         "linker Rand im Intervall 2 muss kleiner als der rechte Rand sein"},
    };
    for (const Fall& c : faelle) {
        t.Zeilen = c.zeilen;
        const std::string fehler = FehlerVon([&] { schaltung.Initialisieren(); });
        EXPECT_EQ(fehler.substr(0, std::string(c.meldung).size()), c.meldung);
        EXPECT_EQ(t.GetA(), 0) << "no tree after a failure";
    }
    t.Zeilen = {{"]", "-oo", "oo", "[", "x1+"}};
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "Funktionstafel fehlerhaft: " + FehlerVon([] { LiesTerm("x1+"); }));
    t.Trennen(1);
    t.Zeilen = StandardTafel();
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "Eingang der Tafel T1 ist nicht belegt. ");
}

TEST_F(Tafel, ZeilenNennenDenEingangWieSieWollen)
{
    // x1, the feeding block's name, or x as the interpolation writes it.
    for (const char* formel : {"x1*x1", "K1^2", "x^2", "3x"}) {
        t.Zeilen = {{"]", "-oo", "oo", "[", formel}};
        EXPECT_EQ(Bei(3), 9) << formel;
    }
    // A constant named x is what x means.
    auto& x = Erzeuge<TKonstante>(TypKonstante, "x");
    x.Memo.Text = "5";
    t.Zeilen = {{"]", "-oo", "oo", "[", "x+x1"}};
    EXPECT_EQ(Bei(3), 8);
}

TEST_F(Tafel, ZukunftswerteUeberDieQuelle)
{
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    Verbinde(z, 1, t, 1);
    t.Zeilen = {{"]", "-oo", "1", "[", "0"}, {"[", "1", "oo", "[", "Z1*10"}};
    Lauffelder("0", "10", "0.5");
    schaltung.Initialisieren();
    EXPECT_TRUE(t.Vorausberechenbar);
    EXPECT_EQ(t.GetfutA(1), 0);
    EXPECT_EQ(t.GetfutA(2), 10);
    EXPECT_EQ(t.GetfutA(3), 15);
    t.Trennen(1);
    EXPECT_FALSE(t.CanRandomAccess(0));
}

TEST_F(Tafel, GleichungslisteUndModelldatei)
{
    t.Zeilen = {{"]", "-oo", "0", "[", "-K1"}, {"[", "0", "oo", "[", "2x1+"}};
    TTextliste liste;
    t.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, (std::vector<std::string>{
                                "Funktions-Tafel T1:",
                                "  für [var:K1@-1]{1206}]-oo ; 0[   ist T1([var:K1@-1] ) = [(* -1/1 var:K1@-1)]",
                                "  für [var:K1@-1]{1206}[0 ; oo[   ist T1([var:K1@-1] ) = 2x1+",
                            }));

    std::vector<std::string> zeilen;
    t.Zeilen.push_back({"[", "5", "oo", "[", "max(x1;2)"});
    t.Store(zeilen);
    EXPECT_EQ(std::vector<std::string>(zeilen.begin() + 1, zeilen.end()),
              (std::vector<std::string>{"    <Zeile>];-oo;0;[;-K1</Zeile>", "    <Zeile>[;0;oo;[;2x1+</Zeile>", "    <Zeile>[;5;oo;[;max(x1;2)</Zeile>"}));
    auto& t2 = Erzeuge<TTafel>(TypFunktionsTafel, "T2");
    t2.Laden(TKinder(zeilen));
    EXPECT_EQ(t2.Zeilen, t.Zeilen);
}

TEST_F(Tafel, UebernehmenBisZurErstenLeerenFormel)
{
    const TTafelzeilen editor = {{"]", "-oo", "0", "[", "0"}, {"[", "0", "oo", "[", ""}, {"[", "7", "oo", "[", "3"}};
    EXPECT_EQ(UebernommeneZeilen(editor), TTafelzeilen(editor.begin(), editor.begin() + 2));
    EXPECT_EQ(UebernommeneZeilen({editor[0]}), TTafelzeilen{editor[0]});

    TafelBearbeitung(schaltung).Block = &t;
    TafelUebernehmen(dokument, {{"]", "-oo", "oo", "[", "7"}});
    EXPECT_EQ(Bei(1), 7);
    dokument.Rueckgaengig();
    EXPECT_EQ(t.Zeilen, StandardTafel());
    // A block that leaves the circuit is no longer edited.
    schaltung.Entfernen(&t);
    EXPECT_EQ(TafelBearbeitung(schaltung).Block, nullptr);
}

// ---- interpolation ----

TEST(Interpolation, TafelnDerStuetzpunkte)
{
    // Linear: a line per interval, 0 outside.
    EXPECT_EQ(LineareTafel(Punkte({{0, 0}, {1, 2}, {3, 2}})),
              (TTafelzeilen{{"]", "-oo", "0", "[", "0"}, {"[", "0", "1", "[", "2*x"}, {"[", "1", "3", "]", "2"}, {"]", "3", "oo", "[", "0"}}));
    EXPECT_EQ(Geradentext(1, -0.5L), "x-0.5");
    EXPECT_EQ(Geradentext(-1, 3), "-x+3");
    // Splines through x² with start slope 0: x^2 in both pieces.
    EXPECT_EQ(KubischeTafel(Punkte({{0, 0}, {1, 1}, {2, 4}, {3, 9}, {4, 16}}), 0),
              (TTafelzeilen{{"]", "-oo", "0", "[", "0"}, {"[", "0", "2", "[", "x^2"}, {"[", "2", "4", "]", "x^2"}, {"]", "4", "oo", "[", "0"}}));
    // The polynomial through all points.
    EXPECT_EQ(PolynomTafel(Punkte({{1, 0}, {2, 0}, {3, 2}})), (TTafelzeilen{{"]", "-oo", "oo", "[", "x^2-3*x+2"}}));
    EXPECT_EQ(Polynom(Punkte({{0, 1}, {1, 0}})), "-1*x+1");
    EXPECT_EQ(Polynom(Punkte({{0, 0}, {1, 0}})), "0");
    EXPECT_EQ(Polynom(Punkte({{2, 5}})), "5");
}

TEST(Interpolation, FormelnTreffenIhreStuetzpunkteAuchFernVonNull)
{
    // Expanded into powers of x with 15 digits, this polynomial misses its points by up to 61;
    // written around the first point it gives them back.
    const TStuetzpunkte p = Punkte({{1990, 5}, {1991, 7}, {1992, 6}, {1993, 9}, {1994, 8}, {1995, 10}});
    const std::string text = Polynom(p);
    EXPECT_NE(text.find("(x-1990)^5"), std::string::npos) << text;
    for (const TStuetzpunkt& q : p) EXPECT_NEAR(static_cast<double>(Formelwert(text, q.x)), static_cast<double>(q.y), 1e-9) << text;
    // Splines far from 0: every piece through its three points.
    const TStuetzpunkte s = Punkte({{1000, 3}, {1000.5L, 1}, {1001, 4}, {1003, 1}, {1004, 5}});
    const TTafelzeilen zeilen = KubischeTafel(s, 2);
    for (std::size_t stueck = 1; stueck <= 2; ++stueck)
        for (std::size_t i = 2 * stueck - 2; i <= 2 * stueck; ++i)
            EXPECT_NEAR(static_cast<double>(Formelwert(zeilen[stueck][4], s[i].x)), static_cast<double>(s[i].y), 1e-9) << zeilen[stueck][4];
    // Near 0 the expanded form stays.
    const std::string nahe = Polynom(Punkte({{0, 5}, {1, 7}, {2, 6}, {3, 9}, {4, 8}, {5, 10}}));
    EXPECT_EQ(nahe.find('('), std::string::npos) << nahe;
}

TEST(Interpolation, StuetzstellenLesenUndZaehlen)
{
    std::string hinweis;
    EXPECT_EQ(StuetzstellenLesen({{"1", "2"}, {"3", "4.5"}, {"", "7"}, {"9", "9"}}, hinweis).size(), 2u) << "up to the first incomplete row";
    EXPECT_EQ(testbloecke::FehlerVon([&] { StuetzstellenLesen({{"1", "2"}, {"1", "3"}}, hinweis); }), "Stützstellen müssen streng monoton wachsen");
    EXPECT_EQ(testbloecke::FehlerVon([&] { StuetzstellenLesen({{"1", "2,5"}}, hinweis); }), "'2,5' ist kein gültiger Gleitkommawert");
    // All 100 points count; a longer grid (from a file) is cut with a word.
    std::vector<std::array<std::string, 2>> zeilen;
    for (int i = 0; i < 120; ++i) zeilen.push_back({std::to_string(i), std::to_string(i * i)});
    EXPECT_EQ(StuetzstellenLesen(std::vector(zeilen.begin(), zeilen.begin() + 100), hinweis).size(), 100u);
    EXPECT_EQ(hinweis, "");
    EXPECT_EQ(StuetzstellenLesen(zeilen, hinweis).size(), 100u);
    EXPECT_EQ(hinweis, "Es werden nur die ersten 100 Stützstellen verwendet.");

    struct Fall {
        TInterpolationsart art;
        std::size_t n;
        const char* meldung;
    };
    const Fall faelle[] = {
        {TInterpolationsart::Linear, 0, "Für die lineare Interpolation sind mindestens 2 Stützstellen nötig."},
        {TInterpolationsart::Linear, 1, "Für die lineare Interpolation sind mindestens 2 Stützstellen nötig."},
        {TInterpolationsart::Linear, 2, "(kein Fehler)"},
        {TInterpolationsart::Kubisch, 1, "Für Splines sind mindestens 3 Stützstellen nötig."},
        {TInterpolationsart::Kubisch, 4, "Anzahl der Stützstellen muss bei Splines ungerade sein. "},
        {TInterpolationsart::Kubisch, 3, "(kein Fehler)"},
        {TInterpolationsart::Polynom, 0, "Für das Polynom ist mindestens 1 Stützstelle nötig."},
        {TInterpolationsart::Polynom, 31, "Das Polynom wird aus höchstens 30 Stützstellen gebildet."},
        {TInterpolationsart::Polynom, 30, "(kein Fehler)"},
    };
    for (const Fall& c : faelle) EXPECT_EQ(testbloecke::FehlerVon([&] { AnzahlPruefen(c.art, c.n); }), c.meldung) << c.n;
}

TEST_F(Tafel, PolynomInEinenFunktionsblock)
{
    // The function's ".." window writes the polynomial in the name of the feeding block.
    auto& fn = Erzeuge<TFunktion>(TypFunktion, "F1");
    InterpolationFuerFunktion(fn);
    InterpolationAnwenden(dokument, TInterpolationsart::Polynom, Punkte({{1, 0}, {2, 0}, {3, 2}}), 0);
    EXPECT_EQ(fn.Memo.Text, "x1^2-3*x1+2");
    dokument.Rueckgaengig();
    EXPECT_EQ(fn.Memo.Text, "x1");
    Verbinde(k, 1, fn, 1);
    InterpolationAnwenden(dokument, TInterpolationsart::Polynom, Punkte({{1, 0}, {2, 0}, {3, 3}}), 0);
    EXPECT_EQ(fn.Memo.Text, "1.5*K1^2-4.5*K1+3");
    k.Memo.Text = "3";
    schaltung.Initialisieren();
    EXPECT_EQ(fn.GetA(), 3);
}

// The random source: its generator against the stream worked out by hand, its distributions
// against their means, spreads and goodness-of-fit bounds (and scipy where it is installed), the
// binomial table for large n, the parameter checks, and the synchronous and free modes.

#include "Blockhilfen.h"

#include "blocks/Funktion.h"
#include "blocks/Random.h"
#include "model/Eigenschaften.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

using namespace blocktest;

namespace {

// The generator as its definition reads: seed := seed·134775813 + 1 (mod 2^32).
struct TVonHand {
    std::uint64_t s;
    std::uint64_t Weiter() { return s = (s * 134775813u + 1u) % 4294967296u; }
    long double U() { return static_cast<long double>(Weiter()) / 4294967296.0L; }
    long double N(std::uint64_t n) { return static_cast<long double>((Weiter() * n) >> 32); }
};

struct TFall {
    int verteilung;
    const char* p1;
    const char* p2;
};

// What the block draws, value by value, for the stream of `hand`.
long double ErwartetVonHand(const TFall& f, TVonHand& hand)
{
    const long double a = std::strtold(f.p1, nullptr), b = std::strtold(f.p2, nullptr);
    switch (f.verteilung) {
    case TRandom::LaplaceDiskret: return hand.N(static_cast<std::uint64_t>(a));
    case TRandom::LaplaceStetig: return a + hand.U() * (b - a);
    case TRandom::Bernoulli: return hand.U() < a ? 1 : 0;
    case TRandom::Binomial: return hand.U() <= 0.5L ? 0 : 1; // n = 1, p = 0.5
    case TRandom::Normal: {
        long double p, q, w;
        do {
            p = 2 * hand.U() - 1;
            q = 2 * hand.U() - 1;
            w = p * p + q * q;
        } while (!(w > 0 && w <= 1));
        return a + b * p * std::sqrt(-2 * std::log(w) / w);
    }
    default: {
        // The smallest k whose cumulative Poisson probability reaches u (at most 50).
        const long double u = hand.U();
        long double pk = std::exp(-a), summe = pk;
        int k = 0;
        while (summe < u && k < 50) {
            pk = a * pk / ++k; // the order of the table's own products
            summe += pk;
        }
        return k;
    }
    }
}

class Random : public MitBloecken {
protected:
    TRandom& Quelle(const TFall& f, bool synchron = true, const std::string& startwert = "12345")
    {
        auto& r = Erzeuge<TRandom>(TypRandom, "R1");
        r.EinstellungSetzen({f.verteilung, synchron, f.p1, f.p2});
        r.Startwert = startwert;
        return r;
    }
    // `n` draws of a free block with the seed.
    std::vector<long double> Ziehungen(const TFall& f, int n)
    {
        TRandom& r = Quelle(f, false, "987654321");
        r.Init();
        std::vector<long double> x(static_cast<std::size_t>(n));
        for (long double& v : x) v = r.GetA();
        schaltung.Entfernen(&r);
        return x;
    }
};

const TFall Laplace6{TRandom::LaplaceDiskret, "6", "1"};
const TFall Stetig{TRandom::LaplaceStetig, "-1", "3"};
const TFall Bernoulli3{TRandom::Bernoulli, "0.3", "1"};
const TFall Binomial20{TRandom::Binomial, "20", "0.3"};
const TFall Normal12{TRandom::Normal, "1", "2"};
const TFall Poisson4{TRandom::Poisson, "4", "1"};

// ---- statistics the test computes on its own ----

long double Mittel(const std::vector<long double>& x)
{
    long double s = 0;
    for (long double v : x) s += v;
    return s / static_cast<long double>(x.size());
}

long double Varianz(const std::vector<long double>& x)
{
    const long double m = Mittel(x);
    long double s = 0;
    for (long double v : x) s += (v - m) * (v - m);
    return s / static_cast<long double>(x.size() - 1);
}

// Chi-square of integer draws against the probabilities `p` (0 .. p.size() - 1), classes pooled
// from the upper end until each expects at least 5; false above the 1e-4 quantile.
bool ChiQuadratPasst(const std::vector<long double>& x, const std::vector<long double>& p, std::string& bericht)
{
    const long double n = static_cast<long double>(x.size());
    std::vector<long double> beobachtet(p.size(), 0);
    for (long double v : x) beobachtet.at(static_cast<std::size_t>(v))++;
    std::vector<std::pair<long double, long double>> klassen; // expected, observed
    long double e = 0, o = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        e += n * p[k];
        o += beobachtet[k];
        if (e >= 5) {
            klassen.emplace_back(e, o);
            e = o = 0;
        }
    }
    if (e > 0) {
        klassen.back().first += e;
        klassen.back().second += o;
    }
    long double chi = 0;
    for (const auto& [erwartet, gesehen] : klassen) chi += (gesehen - erwartet) * (gesehen - erwartet) / erwartet;
    // The quantile by Wilson and Hilferty: k (1 - 2/(9k) + z sqrt(2/(9k)))^3, z = 3.719 for 1e-4.
    const long double k = static_cast<long double>(klassen.size() - 1), a = 2 / (9 * k);
    const long double grenze = k * std::pow(1 - a + 3.719L * std::sqrt(a), 3.0L);
    bericht = "chi2 " + std::to_string(static_cast<double>(chi)) + " of " + std::to_string(klassen.size() - 1) +
              " degrees, bound " + std::to_string(static_cast<double>(grenze));
    return chi < grenze;
}

// Kolmogorov-Smirnov distance against the distribution function `F`; false above the 1e-4 bound.
bool KsPasst(std::vector<long double> x, const std::function<long double(long double)>& F, std::string& bericht)
{
    std::sort(x.begin(), x.end());
    const long double n = static_cast<long double>(x.size());
    long double d = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const long double f = F(x[i]);
        d = std::max({d, (i + 1) / n - f, f - i / n});
    }
    const long double grenze = std::sqrt(-std::log(1e-4L / 2) / 2) / std::sqrt(n);
    bericht = "D " + std::to_string(static_cast<double>(d)) + ", bound " + std::to_string(static_cast<double>(grenze));
    return d < grenze;
}

std::vector<long double> Binomialwahrscheinlichkeiten(int n, long double p)
{
    std::vector<long double> w(static_cast<std::size_t>(n) + 1);
    for (int k = 0; k <= n; ++k)
        w[static_cast<std::size_t>(k)] = std::exp(std::lgamma(n + 1.0L) - std::lgamma(k + 1.0L) - std::lgamma(n - k + 1.0L) +
                                                  k * std::log(p) + (n - k) * std::log1p(-p));
    return w;
}

std::vector<long double> Poissonwahrscheinlichkeiten(long double l, int bis)
{
    std::vector<long double> w(static_cast<std::size_t>(bis) + 1);
    for (int k = 0; k <= bis; ++k) w[static_cast<std::size_t>(k)] = std::exp(k * std::log(l) - l - std::lgamma(k + 1.0L));
    return w;
}

} // namespace

TEST_F(Random, ErsteWerteFolgenDemGeneratorVonHand)
{
    const TFall faelle[] = {Laplace6, Stetig, Bernoulli3, {TRandom::Binomial, "1", "0.5"}, Normal12, Poisson4};
    for (const TFall& f : faelle) {
        TRandom& r = Quelle(f);
        TVonHand hand{12345};
        schaltung.Initialisieren();
        // The first value is drawn at Init, one more at every step.
        for (int schritt = 0; schritt < 6; ++schritt) {
            EXPECT_EQ(r.GetA(), ErwartetVonHand(f, hand)) << f.verteilung << " step " << schritt;
            schaltung.Takt();
        }
        // Free: every read draws; the stream starts at the seed again with every Init.
        r.EinstellungSetzen({f.verteilung, false, f.p1, f.p2});
        schaltung.Initialisieren();
        hand = TVonHand{12345};
        for (int i = 0; i < 6; ++i) EXPECT_EQ(r.GetA(), ErwartetVonHand(f, hand)) << f.verteilung << " read " << i;
        schaltung.Entfernen(&r);
    }
}

TEST_F(Random, VerteilungenHaltenMittelStreuungUndAnpassung)
{
    constexpr int N = 100000;
    const auto normal = [](long double x) { return 0.5L * std::erfc(-(x - 1) / (2 * std::sqrt(2.0L))); };
    const auto gleich = [](long double x) { return std::clamp((x + 1) / 4, 0.0L, 1.0L); };
    struct TPruefung {
        TFall fall;
        long double mittel, varianz;
        std::vector<long double> p;                      // discrete: the probabilities
        std::function<long double(long double)> F;       // continuous: the distribution function
    };
    const TPruefung pruefungen[] = {
        {Laplace6, 2.5L, 35.0L / 12, std::vector<long double>(6, 1.0L / 6), {}},
        {Stetig, 1, 16.0L / 12, {}, gleich},
        {Bernoulli3, 0.3L, 0.21L, {0.7L, 0.3L}, {}},
        {Binomial20, 6, 4.2L, Binomialwahrscheinlichkeiten(20, 0.3L), {}},
        {Normal12, 1, 4, {}, normal},
        {Poisson4, 4, 4, Poissonwahrscheinlichkeiten(4, 50), {}},
    };
    for (const TPruefung& t : pruefungen) {
        const std::vector<long double> x = Ziehungen(t.fall, N);
        const long double sigma = std::sqrt(t.varianz);
        EXPECT_NEAR(Mittel(x), t.mittel, 5 * sigma / std::sqrt(N)) << t.fall.verteilung;
        EXPECT_NEAR(Varianz(x), t.varianz, 0.02L * t.varianz) << t.fall.verteilung;
        std::string bericht;
        if (t.F) EXPECT_TRUE(KsPasst(x, t.F, bericht)) << t.fall.verteilung << ": " << bericht;
        else EXPECT_TRUE(ChiQuadratPasst(x, t.p, bericht)) << t.fall.verteilung << ": " << bericht;
    }
}

TEST_F(Random, ScipyBestaetigtZiehungenUndTabellen)
{
    // The Debian interpreter, whose packages python3-scipy and python3-numpy install into.
    const std::string python = "/usr/bin/python3";
    if (std::system((python + " -c 'import scipy.stats' >/dev/null 2>&1").c_str()) != 0)
        GTEST_SKIP() << "python3-scipy is not installed: the scipy cross-check is skipped";
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / ("sim_random_" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    const auto schreiben = [&](const std::string& name, const std::vector<long double>& werte) {
        std::ofstream f(ordner / name);
        f.precision(21);
        for (long double v : werte) f << v << '\n';
    };
    constexpr int N = 100000;
    schreiben("laplace.txt", Ziehungen(Laplace6, N));
    schreiben("gleich.txt", Ziehungen(Stetig, N));
    schreiben("bernoulli.txt", Ziehungen(Bernoulli3, N));
    schreiben("binomial.txt", Ziehungen(Binomial20, N));
    schreiben("normal.txt", Ziehungen(Normal12, N));
    schreiben("poisson.txt", Ziehungen(Poisson4, N));
    // scipy's binomial cdf loses digits below about 1e-200 (exact fractions agree with the table
    // there), so the tables are compared above that.
    schreiben("binom2000.txt", BinomialTabelle(2000, 0.3L).V);
    schreiben("poisson50.txt", PoissonTabelle(4).V);
    const std::string skript = R"(
import numpy as np, scipy.stats as st, sys
d = sys.argv[1]
lade = lambda n: np.loadtxt(d + '/' + n)
def chi(x, p):
    n = len(x); beob = np.bincount(x.astype(int), minlength=len(p))[:len(p)]
    erw = n * np.asarray(p); e = []; o = []; ce = co = 0.0
    for a, b in zip(erw, beob):
        ce += a; co += b
        if ce >= 5: e.append(ce); o.append(co); ce = co = 0.0
    e[-1] += ce; o[-1] += co; e = np.array(e); o = np.array(o)
    return st.chisquare(o, e * o.sum() / e.sum()).pvalue
k = np.arange(51)
print('laplace', chi(lade('laplace.txt'), [1/6] * 6))
print('gleich', st.kstest(lade('gleich.txt'), st.uniform(-1, 4).cdf).pvalue)
print('bernoulli', chi(lade('bernoulli.txt'), [0.7, 0.3]))
print('binomial', chi(lade('binomial.txt'), st.binom.pmf(np.arange(21), 20, 0.3)))
print('normal', st.kstest(lade('normal.txt'), st.norm(1, 2).cdf).pvalue)
print('poisson', chi(lade('poisson.txt'), st.poisson.pmf(k, 4)))
v = lade('binom2000.txt'); c = st.binom.cdf(np.arange(2001), 2000, 0.3); m = c > 1e-200
print('binomtabelle', np.max(np.abs(v[m] - c[m]) / c[m]))
v = lade('poisson50.txt'); c = st.poisson.cdf(k, 4)
print('poissontabelle', np.max(np.abs(v - c) / c))
)";
    std::ofstream(ordner / "pruefen.py") << skript;
    const std::string befehl = python + " " + (ordner / "pruefen.py").string() + " " + ordner.string();
    FILE* rohr = popen(befehl.c_str(), "r");
    ASSERT_NE(rohr, nullptr);
    std::string ausgabe;
    char puffer[256];
    while (fgets(puffer, sizeof puffer, rohr)) ausgabe += puffer;
    ASSERT_EQ(pclose(rohr), 0) << ausgabe;
    std::filesystem::remove_all(ordner);
    std::istringstream zeilen(ausgabe);
    std::string name;
    double wert = 0;
    int gelesen = 0;
    while (zeilen >> name >> wert) {
        ++gelesen;
        if (name.find("tabelle") != std::string::npos) EXPECT_LT(wert, 1e-12) << name;
        else EXPECT_GT(wert, 1e-4) << name << " p-value";
    }
    EXPECT_EQ(gelesen, 8) << ausgabe;
}

TEST_F(Random, BinomialtabelleSummiertSichZuEinsAuchFuerGrosseN)
{
    // n = 2000 against the product of the distribution's definition, term by term.
    const TVerteilungstabelle t = BinomialTabelle(2000, 0.3L);
    ASSERT_EQ(t.Letzter(), 2000);
    EXPECT_NEAR(t.V.back(), 1.0L, 1e-15L);
    long double kumuliert = 0;
    for (int k = 0; k <= 2000; ++k) {
        const bool gespiegelt = k > 1000;
        const int k1 = gespiegelt ? 2000 - k : k;
        const long double p1 = gespiegelt ? 0.7L : 0.3L;
        long double pk = 1;
        for (int i = 0; i < k1; ++i) pk *= p1 * (2000 - i) / (i + 1);
        for (int i = 0; i < 2000 - k1; ++i) pk *= 1 - p1;
        kumuliert += pk;
        if (kumuliert > 1e-300L) {
            ASSERT_NEAR(t.V[static_cast<std::size_t>(k)] / kumuliert, 1.0L, 1e-12L) << k;
        }
    }
    // Sizes at which the product overflows: still a distribution, whose mean is n·p.
    for (const auto& [n, p] : {std::pair{28000, 0.5L}, {1000000, 0.25L}}) {
        const TVerteilungstabelle gross = BinomialTabelle(n, p);
        long double erwartung = 0; // E[X] = sum over k < n of P(X > k)
        for (int k = 0; k < n; ++k) {
            ASSERT_LE(gross.V[static_cast<std::size_t>(k)], gross.V[static_cast<std::size_t>(k) + 1]) << n << " " << k;
            erwartung += 1 - gross.V[static_cast<std::size_t>(k)];
        }
        EXPECT_NEAR(gross.V.back(), 1.0L, 1e-12L) << n;
        EXPECT_NEAR(erwartung, n * p, 1e-6L * n) << n;
    }
}

TEST_F(Random, TabellenziehungTrifftDenKleinstenIndexDerUErreicht)
{
    // Every u, also those on a table entry and in the flat tail of a Poisson table.
    for (const TVerteilungstabelle& t : {BinomialTabelle(7, 0.9L), PoissonTabelle(100), PoissonTabelle(0.5L), BinomialTabelle(1, 0.5L)}) {
        std::vector<long double> us{0, 1e-30L, 0.5L, 0.999999L};
        for (long double v : t.V) us.push_back(v);
        for (int i = 0; i < 1000; ++i) us.push_back(i / 1000.0L);
        for (long double u : us) {
            if (u >= 1) continue;
            int k = 0;
            while (k < t.Letzter() && t.V[static_cast<std::size_t>(k)] < u) ++k;
            ASSERT_EQ(t.Ziehen(u), k) << "u " << static_cast<double>(u);
        }
    }
}

TEST_F(Random, UngueltigeParameterMeldenSichBeimStart)
{
    struct TMeldung {
        TFall fall;
        const char* startwert;
        const char* meldung;
    };
    const TMeldung faelle[] = {
        {{TRandom::LaplaceDiskret, "0", "1"}, "", "n in Random R1 muss ≥ 1 sein"},
        {{TRandom::LaplaceDiskret, "0.4", "1"}, "", "n in Random R1 muss ≥ 1 sein"},
        {{TRandom::LaplaceDiskret, "1e10", "1"}, "", "n in Random R1 darf höchstens 4294967295 sein"},
        {{TRandom::Binomial, "10", "1.5"}, "", "p in Random R1 muss zwischen 0 und 1 liegen"},
        {{TRandom::Binomial, "-1", "0.5"}, "", "n in Random R1 muss ≥ 0 sein"},
        {{TRandom::Binomial, "2000000", "0.5"}, "", "n in Random R1 darf höchstens 1000000 sein"},
        {{TRandom::Bernoulli, "-0.1", "1"}, "", "p in Random R1 muss zwischen 0 und 1 liegen"},
        {{TRandom::Poisson, "-20", "1"}, "", "λ in Random R1 muss ≥ 0 sein"},
        {{TRandom::Normal, "abc", "1"}, "", "Ungültige Eingabe von Parameter1\n\r in Random R1"},
        {{TRandom::Normal, "0", "1,5"}, "", "Parameter2 :Dezimaltrennzeichen ist \".\"\n\r in Random R1"},
        {{TRandom::Normal, "0", "1"}, "-1", "Startwert in Random R1 muss eine ganze Zahl von 0 bis 4294967295 sein"},
        {{TRandom::Normal, "0", "1"}, "1.5", "Startwert in Random R1 muss eine ganze Zahl von 0 bis 4294967295 sein"},
        // Defined: no trials always give 0; a Poisson table is built for the Poisson choice only.
        {{TRandom::Binomial, "0", "0.5"}, "", "(kein Fehler)"},
        {{TRandom::LaplaceStetig, "-12000", "-11999"}, "", "(kein Fehler)"},
    };
    for (const TMeldung& f : faelle) {
        TRandom& r = Quelle(f.fall, true, f.startwert);
        EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), f.meldung) << f.fall.p1 << " " << f.fall.p2;
        schaltung.Entfernen(&r);
    }
    TRandom& keine = Quelle({TRandom::Binomial, "0", "0.5"});
    schaltung.Initialisieren();
    for (int i = 0; i < 20; ++i, schaltung.Takt()) ASSERT_EQ(keine.GetA(), 0);
    keine.EinstellungSetzen({TRandom::LaplaceStetig, false, "-12000", "-11999"});
    schaltung.Initialisieren();
    EXPECT_TRUE(keine.Tabelle().V.empty());
    for (int i = 0; i < 20; ++i) {
        const long double x = keine.GetA();
        ASSERT_TRUE(x >= -12000 && x < -11999) << static_cast<double>(x);
    }
}

TEST_F(Random, SynchronSehenAlleVerbraucherDenselbenWert)
{
    // F1 = x1 - x2 with both inputs from R1: 0 when R1 draws once per step, not otherwise.
    TRandom& r = Quelle(Normal12, true);
    auto& f = Erzeuge<TFunktion>(TypFunktion, "F1");
    f.PlusLabelClick();
    f.Memo.Text = "x1-x2";
    Verbinde(r, 1, f, 1);
    Verbinde(r, 1, f, 2);
    schaltung.Initialisieren();
    for (int i = 0; i < 10; ++i, schaltung.Takt()) ASSERT_EQ(f.GetA(), 0) << i;
    r.EinstellungSetzen({TRandom::Normal, false, "1", "2"});
    schaltung.Initialisieren();
    int ungleich = 0;
    for (int i = 0; i < 10; ++i, schaltung.Takt()) ungleich += f.GetA() != 0;
    EXPECT_EQ(ungleich, 10);
}

TEST_F(Random, OhneStartwertBeginntJederLaufAnders)
{
    TRandom& r = Quelle(Stetig, true, "");
    schaltung.Initialisieren();
    const long double erster = r.GetA();
    schaltung.Initialisieren();
    EXPECT_NE(r.GetA(), erster);
}

TEST_F(Random, VorgabeDesStapellaufsGiltFuerJedenBlockMitEigenerFolge)
{
    TRandom& r1 = Quelle(Stetig, true, "");
    auto& r2 = Erzeuge<TRandom>(TypRandom, "R2");
    r2.EinstellungSetzen({TRandom::LaplaceStetig, true, "-1", "3"});
    r2.Startwert = "5"; // the batch's seed takes the place of the block's own
    Zufallsvorgabe(schaltung).Startwert = 77;
    std::vector<long double> lauf1, lauf2;
    for (auto* lauf : {&lauf1, &lauf2}) {
        schaltung.Initialisieren();
        for (int i = 0; i < 5; ++i, schaltung.Takt()) {
            lauf->push_back(r1.GetA());
            lauf->push_back(r2.GetA());
        }
    }
    EXPECT_EQ(lauf1, lauf2);
    TVonHand hand{77};
    EXPECT_EQ(lauf1[0], -1 + 4 * hand.U()) << "the first block starts from the seed itself";
    EXPECT_NE(lauf1[0], lauf1[1]) << "the second block has a sequence of its own";
}

TEST_F(Random, EinstellungenInDateiEigenschaftenUndListe)
{
    TRandom& r = Quelle(Normal12, false, "42");
    EXPECT_EQ(r.Parameter1Label.Text, "μ");
    EXPECT_EQ(r.Parameter2Label.Text, "σ");
    EXPECT_TRUE(r.Parameter2Sichtbar);
    EXPECT_NE(r.Farbe, FarbeHellgruen) << "only a synchronous block is light green";
    std::vector<std::string> zeilen;
    r.Store(zeilen);
    TRandom kopie(0, 0, "R2");
    kopie.Laden(TKinder(zeilen));
    EXPECT_EQ(kopie.Einstellung(), r.Einstellung());
    EXPECT_EQ(kopie.Startwert, "42");
    TRandom alt(0, 0, "R3"); // a file of before the seed: clock-seeded, synchronous as stored
    alt.Laden(TKinder{{"VerteilungCBItemIndex", "5"}, {"synchron", "ja"}, {"Parameter1", "3"}, {"Parameter2", "1"}});
    EXPECT_EQ(alt.Einstellung(), (TRandom::TEinstellung{TRandom::Poisson, true, "3", "1"}));
    EXPECT_EQ(alt.Startwert, "");
    EXPECT_EQ(alt.Parameter1Label.Text, "λ");
    EXPECT_FALSE(alt.Parameter2Sichtbar);
    EXPECT_EQ(alt.Farbe, FarbeHellgruen);

    TEigenschaften e;
    r.GetEigenschaften(e);
    EXPECT_EQ(e.Zeilen(), (std::vector<std::pair<std::string, std::string>>{
                              {"Name", "R1"}, {"synchron", "nein"}, {"Parameter1", "1"}, {"Parameter2", "2"}, {"Startwert", "42"}}));
    e.Schreiben("Parameter1", "7");
    e.Schreiben("synchron", "vielleicht");
    EXPECT_EQ(FehlerVon([&] { r.SetEigenschaften(e); }), "'vielleicht' ist kein gültiger Boolescher Wert");
    EXPECT_EQ(r.Einstellung().Parameter1, "1") << "a refused row leaves every row as it was";
    e.Schreiben("synchron", "ja");
    EXPECT_TRUE(r.SetEigenschaften(e));
    EXPECT_EQ(r.Einstellung(), (TRandom::TEinstellung{TRandom::Normal, true, "7", "2"}));

    TTextliste liste;
    r.Ausgeben(liste);
    r.EinstellungSetzen({TRandom::Bernoulli, true, "0.25", "2"});
    r.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, (std::vector<std::string>{"R1 = Zufallszahl (Normalv., μ = 7, σ = 2)", "R1 = Zufallszahl (Bernoulli, p = 0.25)"}));
}

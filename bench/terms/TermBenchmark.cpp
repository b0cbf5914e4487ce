// Evaluation speed of the term tree against the same formulas compiled natively (long double,
// the limit, and double; inlined into the timing loop) and against muparser (double). Prints ns
// per evaluation and the ratio term tree / native long double, with the targets, for three
// formulas, and the cost of a one-node tree as the floor of any tree evaluation.

#include "expressions/Formelparser.h"
#include "expressions/Konstantentabelle.h"

#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The named values the formulas read (a circuit's in the program).
sim::TKonstantentabelle& Konstanten()
{
    static sim::TKonstantentabelle tabelle;
    return tabelle;
}

constexpr std::size_t Auswertungen = 10'000'000;
constexpr int Wiederholungen = 5; // the fastest of these counts: the machine is shared
constexpr std::size_t Eingaben = 4096;

std::vector<long double> x1Werte, x2Werte;
long double k1 = 1.75L;
volatile long double senke; // keeps every sum alive

// One timing run of `f` over all evaluations: ns per evaluation; `summe` keeps the results.
template <class F>
double nsProAuswertung(F&& f, long double& summe)
{
    long double s = 0;
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < Auswertungen; ++i) s += f(i & (Eingaben - 1));
    const auto ende = std::chrono::steady_clock::now();
    senke = s;
    summe = s;
    return std::chrono::duration<double, std::nano>(ende - start).count() / Auswertungen;
}

// The fastest of the rounds; the variants take turns within each round so that a change of load
// on the (shared) machine hits them alike.
struct TBestzeit {
    double ns = 1e300;
    void operator<<(double t) { ns = std::min(ns, t); }
};

// One formula: the tree, the native versions (inlined into the timing loop, so they show the
// limit) and muparser. Returns whether the ratio met its target; false also on differing results.
bool messe(const char* text, double ziel, auto nativLang, auto nativDoppelt, bool& gleich)
{
    const auto term = sim::LiesTerm(text, Konstanten());
    sim::TArgumente x{};
    bool ok = true;
    double muX1 = 0, muX2 = 0, muK1 = static_cast<double>(k1);
    mu::Parser parser;
    parser.DefineVar("x1", &muX1);
    parser.DefineVar("x2", &muX2);
    parser.DefineVar("K1", &muK1);
    parser.SetExpr(text);
    // The same native function behind a call it cannot inline, as a block calling compiled code
    // would pay it: on x87 the arguments go through memory.
    long double (*volatile gerufen)(long double, long double, long double) = +nativLang;

    long double summeTerm = 0, summeLang = 0, summeGerufen = 0, summeDoppelt = 0, summeMu = 0;
    TBestzeit term_, lang_, gerufen_, doppelt_, mu_;
    for (int w = 0; w < Wiederholungen; ++w) {
        term_ << nsProAuswertung(
            [&](std::size_t i) {
                x[1] = x1Werte[i];
                x[2] = x2Werte[i];
                return term->Auswerten(x, ok);
            },
            summeTerm);
        lang_ << nsProAuswertung([&](std::size_t i) { return nativLang(x1Werte[i], x2Werte[i], k1); }, summeLang);
        gerufen_ << nsProAuswertung([&](std::size_t i) { return gerufen(x1Werte[i], x2Werte[i], k1); }, summeGerufen);
        doppelt_ << nsProAuswertung(
            [&](std::size_t i) {
                return static_cast<long double>(
                    nativDoppelt(static_cast<double>(x1Werte[i]), static_cast<double>(x2Werte[i]), static_cast<double>(k1)));
            },
            summeDoppelt);
        mu_ << nsProAuswertung(
            [&](std::size_t i) {
                muX1 = static_cast<double>(x1Werte[i]);
                muX2 = static_cast<double>(x2Werte[i]);
                return static_cast<long double>(parser.Eval());
            },
            summeMu);
    }
    const double tTerm = term_.ns, tLang = lang_.ns, tGerufen = gerufen_.ns, tDoppelt = doppelt_.ns, tMu = mu_.ns;

    const double verhaeltnis = tTerm / tLang;
    std::printf("%-36s %9.2f %9.2f %9.2f %9.2f %9.2f %8.2f %6.1f%s %9.2f\n", text, tTerm, tLang, tGerufen, tDoppelt, tMu,
                verhaeltnis, ziel, verhaeltnis <= ziel ? "" : " MISSED", tTerm / tGerufen);
    // The variants compute the same numbers; a mismatch would make the timings meaningless.
    const long double mass = std::max(1.0L, std::fabs(summeLang));
    gleich = ok && std::fabs(summeTerm - summeLang) / mass <= 1e-12L && std::fabs(summeMu - summeLang) / mass <= 1e-9L;
    if (!gleich) std::printf("  results differ: term %.17Lg native %.17Lg muparser %.17Lg\n", summeTerm, summeLang, summeMu);
    return verhaeltnis <= ziel;
}

} // namespace

int main()
{
    for (std::size_t i = 0; i < Eingaben; ++i) {
        x1Werte.push_back(-3 + 6.0L * static_cast<long double>(i) / Eingaben);
        x2Werte.push_back(2 - 4.0L * static_cast<long double>((i * 7919) % Eingaben) / Eingaben);
    }
    Konstanten().Leeren();
    Konstanten().Eintragen("K1", k1);

    std::printf("bench_terms: %zu evaluations per variant with changing inputs, ns per evaluation (fastest of %d)\n"
                "  tree: term tree (long double); LD: native long double inlined (the limit); LD call: the same behind a\n"
                "  function pointer; double: native double inlined; muparser: muparser 2.3 (double)\n",
                Auswertungen, Wiederholungen);
    std::printf("%-36s %9s %9s %9s %9s %9s %8s %6s %9s\n", "formula", "tree", "LD", "LD call", "double", "muparser",
                "tree/LD", "target", "tree/call");
    bool alleZiele = true, gleich1 = false, gleich2 = false, gleich3 = false;
    alleZiele &= messe(
        "K1*sin(x1)+x2^2", 1.3, [](long double x1, long double x2, long double k) { return k * std::sin(x1) + x2 * x2; },
        [](double x1, double x2, double k) { return k * std::sin(x1) + x2 * x2; }, gleich1);
    alleZiele &= messe(
        "(x1+2)*(x2-3)/(x1*x1+1)", 3.0,
        [](long double x1, long double x2, long double) { return (x1 + 2) * (x2 - 3) / (x1 * x1 + 1); },
        [](double x1, double x2, double) { return (x1 + 2) * (x2 - 3) / (x1 * x1 + 1); }, gleich2);
    alleZiele &= messe(
        "exp(-x1/5)*cos(2*x2)+sqrt(abs(x1))", 1.3,
        [](long double x1, long double x2, long double) { return std::exp(-x1 / 5) * std::cos(2 * x2) + std::sqrt(std::fabs(x1)); },
        [](double x1, double x2, double) { return std::exp(-x1 / 5) * std::cos(2 * x2) + std::sqrt(std::fabs(x1)); }, gleich3);
    if (!(gleich1 && gleich2 && gleich3)) return 1;

    // What a tree cannot go below: writing the argument vector and one virtual call returning a
    // slot. On x87 every call boundary moves the 80-bit values through memory.
    const auto einKnoten = sim::LiesTerm("x1");
    sim::TArgumente x{};
    bool ok = true;
    long double summe = 0;
    TBestzeit knoten;
    for (int w = 0; w < Wiederholungen; ++w)
        knoten << nsProAuswertung(
            [&](std::size_t i) {
                x[1] = x1Werte[i];
                x[2] = x2Werte[i];
                return einKnoten->Auswerten(x, ok);
            },
            summe);
    const double tKnoten = knoten.ns;
    std::printf("floor: the one-node term x1 takes %.2f ns per evaluation\n", tKnoten);
    std::printf("%s\n", alleZiele ? "all targets met" : "some targets missed (see MISSED)");
    return 0;
}

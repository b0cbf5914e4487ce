// Evaluation speed of the term tree against the same formulas compiled natively (long double,
// the limit, and double; inlined into the timing loop) and against muparser (double). Prints ns
// per evaluation and the ratio term tree / native long double, with the targets, for three
// formulas, and the cost of a one-node tree as the floor of any tree evaluation.

#include "expressions/Formelparser.h"
#include "model/Konstantentabelle.h"

#include <muParser.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Auswertungen = 10'000'000;
constexpr int Wiederholungen = 3; // the fastest of these counts: the machine is shared
constexpr std::size_t Eingaben = 4096;

std::vector<long double> x1Werte, x2Werte;
long double k1 = 1.75L;
volatile long double senke; // keeps every sum alive

template <class F>
double nsProAuswertung(F&& f, long double& summe)
{
    double beste = 1e300;
    for (int w = 0; w < Wiederholungen; ++w) {
        long double s = 0;
        const auto start = std::chrono::steady_clock::now();
        for (std::size_t i = 0; i < Auswertungen; ++i) s += f(i & (Eingaben - 1));
        const auto ende = std::chrono::steady_clock::now();
        senke = s;
        summe = s;
        beste = std::min(beste, std::chrono::duration<double, std::nano>(ende - start).count() / Auswertungen);
    }
    return beste;
}

// One formula: the tree, the native versions (inlined into the timing loop, so they show the
// limit) and muparser. Returns whether the ratio met its target; false also on differing results.
bool messe(const char* text, double ziel, auto nativLang, auto nativDoppelt, bool& gleich)
{
    const auto term = sim::LiesTerm(text);
    sim::TArgumente x{};
    bool ok = true;
    long double summeTerm = 0, summeLang = 0, summeDoppelt = 0, summeMu = 0;
    const double tTerm = nsProAuswertung(
        [&](std::size_t i) {
            x[1] = x1Werte[i];
            x[2] = x2Werte[i];
            return term->Auswerten(x, ok);
        },
        summeTerm);
    const double tLang = nsProAuswertung([&](std::size_t i) { return nativLang(x1Werte[i], x2Werte[i], k1); }, summeLang);
    const double tDoppelt = nsProAuswertung(
        [&](std::size_t i) {
            return static_cast<long double>(
                nativDoppelt(static_cast<double>(x1Werte[i]), static_cast<double>(x2Werte[i]), static_cast<double>(k1)));
        },
        summeDoppelt);

    double muX1 = 0, muX2 = 0, muK1 = static_cast<double>(k1);
    mu::Parser parser;
    parser.DefineVar("x1", &muX1);
    parser.DefineVar("x2", &muX2);
    parser.DefineVar("K1", &muK1);
    parser.SetExpr(text);
    const double tMu = nsProAuswertung(
        [&](std::size_t i) {
            muX1 = static_cast<double>(x1Werte[i]);
            muX2 = static_cast<double>(x2Werte[i]);
            return static_cast<long double>(parser.Eval());
        },
        summeMu);

    const double verhaeltnis = tTerm / tLang;
    std::printf("%-36s %10.2f %10.2f %10.2f %10.2f %9.2f %6.1f%s\n", text, tTerm, tLang, tDoppelt, tMu, verhaeltnis, ziel,
                verhaeltnis <= ziel ? "" : "  MISSED");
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
    sim::Konstantentabelle().KonstantenNamen = {"K1"};
    sim::Konstantentabelle().KonstantenWerte = {k1};

    std::printf("bench_terms: %zu evaluations per variant with changing inputs, ns per evaluation (fastest of %d)\n",
                Auswertungen, Wiederholungen);
    std::printf("%-36s %10s %10s %10s %10s %9s %7s\n", "formula", "term tree", "native LD", "native dbl", "muparser",
                "tree/LD", "target");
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
    const double tKnoten = nsProAuswertung(
        [&](std::size_t i) {
            x[1] = x1Werte[i];
            x[2] = x2Werte[i];
            return einKnoten->Auswerten(x, ok);
        },
        summe);
    std::printf("floor: the one-node term x1 takes %.2f ns per evaluation\n", tKnoten);
    std::printf("%s\n", alleZiele ? "all targets met" : "some targets missed (see MISSED)");
    return 0;
}

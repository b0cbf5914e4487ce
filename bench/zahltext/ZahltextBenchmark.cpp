// The number texts of the output against the formatting the program had before (std::to_chars,
// a multi-precision printf per number), measured in the same run on the values a model writes:
// a damped oscillation's samples, a time axis, and values spread over 20 decades.
//   ZahlAlsText(x)     the general format of --csv (15 digits), into a buffer (as --csv writes it)
//                      and as a string (which allocates beyond 15 characters)
//   ZahlFest(x, 4)     the table's fixed notation
// Prints ns per number and the ratio (target: at least 10 times faster); fails when a text differs.

#include "base/Zahltext.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int Runden = 5; // the fastest round counts: the machine is shared

std::vector<long double> Werte()
{
    std::vector<long double> w;
    std::mt19937_64 z(3);
    for (int i = 0; i < 20000; ++i) {
        const long double t = i * 0.001L;
        w.push_back(t);                                                       // the time column
        w.push_back(std::exp(-0.05L * t) * std::cos(2 * t));                 // a damped oscillation
        w.push_back(std::pow(10.0L, static_cast<long double>(z() % 2000) / 100 - 10) * ((z() & 1) ? 1 : -1));
    }
    return w;
}

template <class F> double NsProZahl(const std::vector<long double>& werte, F&& f)
{
    double best = 1e300;
    for (int r = 0; r < Runden; ++r) {
        const auto start = std::chrono::steady_clock::now();
        for (long double x : werte) f(x);
        const auto ende = std::chrono::steady_clock::now();
        best = std::min(best, std::chrono::duration<double, std::nano>(ende - start).count() / static_cast<double>(werte.size()));
    }
    return best;
}

void Zeile(const char* name, double alt, double neu, bool ziel = true)
{
    const double faktor = alt / neu;
    std::printf("  %-34s %8.1f ns  before %8.1f ns  %5.1f times faster", name, neu, alt, faktor);
    if (ziel) std::printf(" (target >= 10%s)", faktor >= 10 ? "" : ", MISSED");
    std::printf("\n");
}

} // namespace

int main()
{
    const std::vector<long double> werte = Werte();
    bool gleich = true;
    for (long double x : werte)
        gleich = gleich && sim::ZahlAlsText(x) == sim::ZahlAlsTextReferenz(x) && sim::ZahlFest(x, 4) == sim::ZahlFestReferenz(x, 4);

    std::size_t laenge = 0; // keeps the results alive
    const double alt = NsProZahl(werte, [&](long double x) { laenge += sim::ZahlAlsTextReferenz(x).size(); });
    const double neu = NsProZahl(werte, [&](long double x) { laenge += sim::ZahlAlsText(x).size(); });
    char puffer[sim::ZahlAlsTextLaenge];
    const double puffern = NsProZahl(werte, [&](long double x) { laenge += static_cast<std::size_t>(sim::ZahlAlsTextIn(puffer, x) - puffer); });
    const double festAlt = NsProZahl(werte, [&](long double x) { laenge += sim::ZahlFestReferenz(x, 4).size(); });
    const double festNeu = NsProZahl(werte, [&](long double x) { laenge += sim::ZahlFest(x, 4).size(); });

    std::printf("number texts, %zu values (best of %d), %zu characters:\n", werte.size(), Runden, laenge);
    Zeile("ZahlAlsText(x) into a buffer", alt, puffern);
    Zeile("ZahlAlsText(x) as a string", alt, neu, false); // beyond 15 characters a string allocates
    Zeile("ZahlFest(x, 4)", festAlt, festNeu);
    if (!gleich) std::printf("  the texts DIFFER from the exact formatting\n");
    return gleich ? 0 : 1;
}

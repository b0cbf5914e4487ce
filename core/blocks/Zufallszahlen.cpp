#include "blocks/Zufallszahlen.h"

#include "model/Schaltung.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace sim {

std::uint32_t UhrSaat()
{
    const auto takte = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(takte));
}

namespace {

// V from the probabilities, S from V.
TVerteilungstabelle Kumuliert(const std::vector<long double>& p)
{
    TVerteilungstabelle t;
    t.V.resize(p.size());
    long double summe = 0;
    for (std::size_t k = 0; k < p.size(); ++k) t.V[k] = summe += p[k];
    const int letzter = t.Letzter();
    int k = 0;
    for (int i = 0; i <= 100; ++i) {
        while (k < letzter && 100 * t.V[static_cast<std::size_t>(k)] < i) ++k;
        t.S[static_cast<std::size_t>(i)] = 100 * t.V[static_cast<std::size_t>(k)] >= i ? k : letzter;
    }
    t.S[100] = letzter;
    return t;
}

} // namespace

int TVerteilungstabelle::Ziehen(long double u) const
{
    const int L = Letzter();
    if (L == 0) return 0;
    const auto v = [this](int k) { return V[static_cast<std::size_t>(k)]; };
    if (u > v(L - 1)) return L;
    const long double hundert = 100 * u;
    const int j = std::min(static_cast<int>(hundert), 99);
    const int g = S[static_cast<std::size_t>(j)];
    if (g == L) return L;
    const long double rest = hundert - j;
    int k = static_cast<int>(std::rint(rest * (S[static_cast<std::size_t>(j) + 1] - g) + g));
    while (k > 0 && u <= v(k - 1)) --k;
    while (k < L && u > v(k)) ++k;
    return k;
}

TVerteilungstabelle BinomialTabelle(int n, long double p)
{
    const auto un = static_cast<std::size_t>(n);
    std::vector<long double> w(un + 1, 0.0L);
    if (p <= 0) {
        w[0] = 1;
    } else if (p >= 1) {
        w[un] = 1;
    } else {
        // Relative to the mode, where the probability is largest: every other one is smaller, so
        // nothing overflows; far tails underflow to 0, which they are to the table's precision.
        const long double q = 1 - p;
        const auto modus = static_cast<std::size_t>(std::min<long double>(std::floor((n + 1) * p), n));
        w[modus] = 1;
        for (std::size_t k = modus; k < un; ++k) w[k + 1] = w[k] * ((n - static_cast<long double>(k)) / (k + 1)) * (p / q);
        for (std::size_t k = modus; k > 0; --k) w[k - 1] = w[k] * (k / (n - static_cast<long double>(k) + 1)) * (q / p);
        long double summe = 0;
        for (long double x : w) summe += x;
        for (long double& x : w) x /= summe;
    }
    return Kumuliert(w);
}

TVerteilungstabelle PoissonTabelle(long double l)
{
    std::vector<long double> p(51);
    p[0] = std::exp(-l);
    for (std::size_t k = 1; k < p.size(); ++k) p[k] = l * p[k - 1] / static_cast<long double>(k);
    return Kumuliert(p);
}

TZufallsvorgabe& Zufallsvorgabe(TSchaltung& schaltung) { return schaltung.Teile.Holen<TZufallsvorgabe>(); }

} // namespace sim

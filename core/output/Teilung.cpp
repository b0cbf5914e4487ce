#include "output/Teilung.h"

#include "base/Massstab.h"

#include <cmath>

namespace sim {

TTeilung Teilung(int pixel, long double faktor, int minIntervalle, int maxIntervalle)
{
    TTeilung t;
    if (!(faktor > 0) || !std::isfinite(faktor) || pixel <= 0) return t;
    long long k = Runde(pixel / faktor);
    t.fein = k < minIntervalle;
    // The multipliers run 2, 2.5, 2, 2, 2.5, 2, ... so that m is 2, 5, 10, 20, 50, 100, ...; an
    // axis whose range is far outside any sensible grid ends when m can no longer change.
    for (int j = 1; (k < minIntervalle || k > maxIntervalle) && j < 20000; ++j) {
        t.m *= (j % 3 == 2) ? 2.5L : 2.0L;
        if (!std::isfinite(t.m)) break;
        const long double schritt = t.fein ? faktor / t.m : faktor * t.m;
        k = Runde(pixel / schritt);
    }
    return t;
}

} // namespace sim

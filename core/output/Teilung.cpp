#include "output/Teilung.h"

#include "base/Massstab.h"

#include <cmath>
#include <utility>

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

namespace sim {

TBereich GerundeterBereich(long double kleinster, long double groesster)
{
    if (groesster < kleinster) std::swap(kleinster, groesster);
    long double spanne = groesster - kleinster;
    if (!(spanne > 0)) {
        // One value: a range of a tenth of its size on both sides (or one unit around 0).
        const long double rand = kleinster != 0 ? std::fabs(kleinster) / 10 : 1;
        kleinster -= rand;
        groesster += rand;
        spanne = groesster - kleinster;
    }
    // The step: the 1-2-5 number next at or above a tenth of the range.
    const long double grob = spanne / 10;
    const long double zehner = std::pow(10.0L, std::floor(std::log10(grob)));
    long double schritt = zehner;
    for (const long double f : {1.0L, 2.0L, 5.0L, 10.0L})
        if (f * zehner >= grob * (1 - 1e-12L)) {
            schritt = f * zehner;
            break;
        }
    const long double rand = spanne / 50;
    const long double von = std::floor((kleinster - rand) / schritt) * schritt;
    const long double bis = std::ceil((groesster + rand) / schritt) * schritt;
    // Multiples of the step as the decimal numbers they stand for (0.3, not 0.30000000000000004).
    const auto rund = [&](long double v) {
        const long double n = std::round(v / schritt);
        return zehner >= 1 ? n * schritt : n * (schritt / zehner) / std::round(1 / zehner);
    };
    return {rund(von), rund(bis)};
}

} // namespace sim

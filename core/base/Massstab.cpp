#include "base/Massstab.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace sim {

TMassstab& Massstab()
{
    static TMassstab massstab;
    return massstab;
}

int Skaliere(int x, int schriftGroesse)
{
    // Exact integer rounding: n / 8 with ties to the even quotient, symmetric for negative n.
    const long long n = static_cast<long long>(x) * schriftGroesse;
    const long long betrag = std::llabs(n);
    long long q = betrag / 8;
    const long long r = betrag % 8;
    if (r > 4 || (r == 4 && (q % 2) != 0)) ++q;
    return static_cast<int>(n < 0 ? -q : q);
}

long long Runde(long double x)
{
    if (std::isnan(x)) return 0;
    if (x >= 9.2233720368547758e18L) return std::numeric_limits<long long>::max();
    if (x <= -9.2233720368547758e18L) return std::numeric_limits<long long>::min();
    // llrint rounds in the default mode, to nearest with ties to even (the program never changes
    // the mode), in one conversion; a cast would switch the x87 control word to truncation and back,
    // which with floor and fmod made this the largest cost of a Pascal integer assignment.
    return std::llrint(x);
}

int Skaliere(int x) { return Skaliere(x, Massstab().SchriftGroesse); }

} // namespace sim

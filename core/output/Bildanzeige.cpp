#include "output/Bildanzeige.h"

#include "base/Massstab.h"

#include <algorithm>

namespace sim {

TBildanzeige TBildanzeige::Eingepasst(int bildBreite, int bildHoehe, int verfuegbareBreite)
{
    TBildanzeige a;
    a.BildBreite = bildBreite, a.BildHoehe = bildHoehe;
    if (bildBreite <= 0 || bildHoehe <= 0) return a;
    a.Breite = std::max(1, std::min(bildBreite, verfuegbareBreite));
    const long double seitenverhaeltnis = static_cast<long double>(bildBreite) / bildHoehe;
    a.Hoehe = std::max(1, static_cast<int>(Runde(a.Breite / seitenverhaeltnis)));
    return a;
}

long double TBildanzeige::BildX(int x) const { return Breite > 0 ? static_cast<long double>(BildBreite) / Breite * x : 0; }
long double TBildanzeige::BildY(int y) const { return Hoehe > 0 ? static_cast<long double>(BildHoehe) / Hoehe * y : 0; }
long double TBildanzeige::AnzeigeX(long double x) const { return BildBreite > 0 ? x * Breite / BildBreite : 0; }
long double TBildanzeige::AnzeigeY(long double y) const { return BildHoehe > 0 ? y * Hoehe / BildHoehe : 0; }

int TBildanzeige::Randabstand() const
{
    return Breite > 0 ? static_cast<int>(Runde(static_cast<long double>(BildBreite) / Breite * 4)) : 0;
}

TLupenquelle Lupenquelle(long double a, long double b)
{
    const int x = static_cast<int>(std::clamp<long long>(Runde(a), -1000000000, 1000000000));
    const int y = static_cast<int>(std::clamp<long long>(Runde(b), -1000000000, 1000000000));
    return {x - 50, y - 50, x + 50, y + 50};
}

} // namespace sim

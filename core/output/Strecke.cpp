#include "output/Strecke.h"

#include <cmath>

namespace sim {

bool StreckeKappen(TReelleStrecke& s, long double links, long double oben, long double rechts, long double unten)
{
    if (!std::isfinite(s.x1) || !std::isfinite(s.y1) || !std::isfinite(s.x2) || !std::isfinite(s.y2)) return false;
    const long double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    long double t0 = 0, t1 = 1;
    // Each edge as p * t <= q: the part of the parameter range on the inner side of it.
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {s.x1 - links, rechts - s.x1, s.y1 - oben, unten - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const long double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1) return false;
            if (t > t0) t0 = t;
        } else {
            if (t < t0) return false;
            if (t < t1) t1 = t;
        }
    }
    const TReelleStrecke alt = s;
    s = {alt.x1 + t0 * dx, alt.y1 + t0 * dy, alt.x1 + t1 * dx, alt.y1 + t1 * dy};
    return true;
}

} // namespace sim

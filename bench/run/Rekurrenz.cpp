#include "Rekurrenz.h"

#include <cmath>

namespace bench {

long double Oszillator(long long schritte, long double k, long double d, long double dt)
{
    long double x = 1, v = 0;
    for (long long i = 0; i < schritte; ++i) {
        const long double a = -k * x - d * v;
        x += dt * v;
        v += dt * a;
    }
    return x;
}

long double Kette(long long schritte, int glieder, long double t0, long double dt)
{
    long double y[64] = {}, f[64];
    for (long long k = 1; k <= schritte; ++k) {
        f[0] = std::sin(t0 + (k - 1) * dt);
        for (int i = 1; i < glieder; ++i) f[i] = std::sin(y[i - 1]);
        for (int i = 0; i < glieder; ++i) y[i] += dt * f[i];
    }
    return y[glieder - 1];
}

} // namespace bench

#include "output/Graphdaten.h"

#include "output/Funktionsdatei.h"

#include <algorithm>
#include <cmath>

namespace sim {

void TGraphdaten::Erweitern(long double y)
{
    if (y < yMin) yMin = y;
    if (y > yMax) yMax = y;
}

TGraphdaten GraphdatenAus(const TFunktionsdaten& datei)
{
    TGraphdaten d;
    d.xMin = datei.xMin;
    d.xMax = datei.xMax;
    d.deltaX = datei.deltaX();
    d.Werte = datei.Werte;
    if (!d.Werte.empty()) {
        const auto [lo, hi] = std::minmax_element(d.Werte.begin(), d.Werte.end());
        d.yMin = *lo;
        d.yMax = *hi;
    }
    return d;
}

namespace {

// The parabola through samples j-1, j, j+1, at x.
long double Parabel(const TGraphdaten& d, int j, long double x)
{
    const auto y = [&d](int i) { return d.Werte[static_cast<std::size_t>(i)]; };
    const long double h = d.deltaX;
    const long double a = (y(j - 1) + y(j + 1) - 2 * y(j)) / (2 * h * h);
    const long double b = (y(j + 1) - y(j - 1)) / (2 * h);
    const long double s = x - (d.xMin + j * h);
    return a * s * s + b * s + y(j);
}

} // namespace

long double Funktionswert(const TGraphdaten& d, long double x, int typ, int radius)
{
    const int n = d.n();
    const long double h = d.deltaX;
    if (n < 2 || !(h > 0)) return 0;
    // Written so that NaN counts as outside too: u below is then finite and within the samples.
    const long double rand = typ == Treppenfunktion ? h / 2 : 0;
    if (!(x >= d.xMin - rand && x <= d.xMax + rand)) return 0;
    const auto y = [&d](int i) { return d.Werte[static_cast<std::size_t>(i)]; };
    const long double u = (x - d.xMin) / h;
    // A range longer than the samples (a data file's xMax, rounding) must not index past them.
    const int k = static_cast<int>(std::clamp(std::trunc(u), 0.0L, static_cast<long double>(n - 1)));
    const long double t = u - k;
    if (typ == Treppenfunktion) return y(std::min(t < 0.5L ? k : k + 1, n - 1));
    if (typ == LineareInterpolation || (n == 2 && typ > LineareInterpolation)) {
        if (k == n - 1) return y(k);
        return y(k) + t * (y(k + 1) - y(k));
    }
    if (typ == GleitendeSplines) {
        if (k == n - 1) return y(k);
        if (k == 0) return Parabel(d, 1, x);
        if (k == n - 2) return Parabel(d, n - 2, x);
        const long double w = t * t * (3 - 2 * t);
        return (1 - w) * Parabel(d, k, x) + w * Parabel(d, k + 1, x);
    }
    if (typ == GleitendeMittelwerte) {
        const int r = std::max(radius, 1);
        const int lo = std::max(0, k - r + 1), hi = std::min(n - 1, k + r);
        long double summe = 0, gewichte = 0;
        for (int j = lo; j <= hi; ++j) {
            const long double s = (j - u) / r;
            const long double w = (s * s - 1) * (s * s - 1);
            summe += w * y(j);
            gewichte += w;
        }
        // Sample k lies less than one step from u, so its weight is positive.
        return summe / gewichte;
    }
    return 0;
}

} // namespace sim

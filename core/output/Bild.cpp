#include "output/Bild.h"

#include "base/Massstab.h"

#include <cmath>

namespace sim {

TBild::TBild(int breite, int hoehe, TFarbe farbe)
    : Breite(breite), Hoehe(hoehe), Punkte(static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe), farbe)
{
}

int Farbabstand(TFarbe a, TFarbe b) { return static_cast<int>(Runde(std::sqrt(static_cast<long double>(FarbabstandQuadrat(a, b))))); }

int QuadratischeSchwelle(int toleranz)
{
    constexpr int groesste = 3 * 255 * 255;
    // The first squared distance whose rounded root reaches the tolerance (binary search over a
    // monotone function); one past the largest when none does.
    int unten = 0, oben = groesste + 1;
    while (unten < oben) {
        const int mitte = unten + (oben - unten) / 2;
        if (Runde(std::sqrt(static_cast<long double>(mitte))) >= toleranz) oben = mitte;
        else unten = mitte + 1;
    }
    return unten;
}

} // namespace sim

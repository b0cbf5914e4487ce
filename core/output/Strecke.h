#pragma once
// Clipping a line segment to a rectangle in floating point, before its ends become pixels: a
// segment far outside (a value zoomed out of the picture) is cut, not overflowed.

namespace sim {

// A segment between two real points (the sheet's wires have their own pixel TStrecke).
struct TReelleStrecke {
    long double x1, y1, x2, y2;
};

// Cuts `s` to the part inside [links, rechts] x [oben, unten] (Liang-Barsky); false when no part
// of it lies inside, or an end is not finite.
bool StreckeKappen(TReelleStrecke& s, long double links, long double oben, long double rechts, long double unten);

} // namespace sim

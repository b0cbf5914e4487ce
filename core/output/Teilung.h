#pragma once
// The grid division of a plot axis: how many units one grid interval spans, chosen from the
// 1-2-5 sequence so that between MinIntervalle and MaxIntervalle intervals fit across the image.

namespace sim {

struct TTeilung {
    long double m = 1;     // multiplier: spacing m units, or 1/m units when fein
    bool fein = false;     // fewer than MinIntervalle whole units fit: the spacing divides a unit
    long double Abstand() const { return fein ? 1 / m : m; }
    // The value of grid index s, and the index of value v truncated toward zero.
    long double Wert(long long s) const { return fein ? s / m : s * m; }
    long double Index(long double v) const { return fein ? v * m : v / m; }
};

// P: the pixel extent of the image along the axis; F: pixels per unit (> 0).
TTeilung Teilung(int pixel, long double faktor, int minIntervalle = 4, int maxIntervalle = 12);

} // namespace sim

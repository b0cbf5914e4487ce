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

// Range limits that show the values from `kleinster` to `groesster` with a small margin, rounded to
// a multiple of a 1-2-5 step (about a tenth of the range): 0 … 100 gives -10 … 110, 0.2 … 0.9 gives
// 0.1 … 1. A single value gets a range around it.
struct TBereich {
    long double von, bis;
};
TBereich GerundeterBereich(long double kleinster, long double groesster);

} // namespace sim

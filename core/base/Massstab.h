#pragma once
// The scale of the construction sheet: block sizes are given for font size 8 and grow with the
// font the blocks are shown in. There is one screen, so one scale for the process; the app sets
// the pixel height of the sheet font from its metrics, and a model file brings its font size.

namespace sim {

struct TMassstab {
    int SchriftGroesse = 8;          // font size of blocks, 8..12
    int HoeheO = 13;                 // pixel height of "o" in the sheet font; set by the app
};

TMassstab& Massstab();

// Pixel size x given at font size 8, scaled to SchriftGroesse: x * SchriftGroesse / 8,
// rounded to nearest with ties to even.
int Skaliere(int x);
int Skaliere(int x, int schriftGroesse);

// x rounded to the nearest integer, ties to even (the program's default rounding), saturated to
// the range of long long; NaN gives 0.
long long Runde(long double x);

} // namespace sim

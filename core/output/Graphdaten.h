#pragma once
// A sampled function in memory, as a function-graph block and the graph editor hold it: samples
// y0 .. y(n-1) at x = xMin + i * deltaX, with the range of their values; and its value at any x by
// one of four rules.

#include <vector>

namespace sim {

struct TFunktionsdaten;

struct TGraphdaten {
    long double xMin = 0, xMax = 0, deltaX = 0, yMin = 0, yMax = 0;
    std::vector<long double> Werte;

    int n() const { return static_cast<int>(Werte.size()); }
    // yMin and yMax take in y.
    void Erweitern(long double y);
    bool operator==(const TGraphdaten&) const = default;
};

// The samples of a data file, deltaX = (xMax - xMin) / (n - 1) (0 below two samples) and the
// range of the values. Nothing is checked.
TGraphdaten GraphdatenAus(const TFunktionsdaten& datei);

// The rules of `mittelwertTyp`.
enum TMittelwertTyp : int {
    Treppenfunktion = 0,      // the nearest sample
    LineareInterpolation = 1,
    GleitendeSplines = 2,     // local parabolas through three samples, blended smoothly
    GleitendeMittelwerte = 3, // weighted moving average over `radius` samples each side
};

// f(x) from the samples: 0 outside the range (for the step function the range reaches half a
// step beyond both ends), for fewer than two samples, a step that is not positive, and for a
// `typ` that is none of the rules. With two samples every rule above the step function is the
// linear one. `radius` below 1 counts as 1. Every index read lies within the samples.
long double Funktionswert(const TGraphdaten& d, long double x, int typ, int radius);

} // namespace sim

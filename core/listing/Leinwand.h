#pragma once
// What typesetting measures and draws on: the picture of the equations view or a printer page.
// The app implements it with its font metrics and painter; tests with a fake of fixed metrics.
// Coordinates are device pixels, y grows downward; everything is drawn in the surface's one pen
// colour. Texts are UTF-8 and drawn in the surface's font at a size in points.

#include "model/Punkt.h"

#include <string_view>
#include <vector>

namespace sim {

struct TTextmass {
    int Breite = 0; // advance width
    int Hoehe = 0;  // height of the text cell
};

class TLeinwand {
public:
    virtual ~TLeinwand() = default;
    // Horizontal pixels per inch of the surface's font.
    virtual int PixelProZoll() const = 0;
    virtual TTextmass Textmass(std::string_view text, int punkte) const = 0;
    // Text with the top-left corner of its cell at (x, y).
    virtual void Text(int x, int y, std::string_view text, int punkte) = 0;
    // An open polyline through the points.
    virtual void Linienzug(const std::vector<TPunkt>& punkte, int stiftbreite) = 0;
    // An arc of the ellipse inside the rectangle, from `startGrad` counter-clockwise (as seen on
    // the surface) over `spanneGrad` degrees; 0 degrees point to the right.
    virtual void Bogen(int links, int oben, int rechts, int unten, int startGrad, int spanneGrad, int stiftbreite) = 0;
    // Printing: the following drawing goes onto a new page.
    virtual void NeueSeite() {}
};

// Points to pixels of the surface: round(pixels per inch * p / 72), ties to even.
int PunktZuPixel(const TLeinwand& leinwand, long double punkte);

// Rounding to the nearest integer with ties to even, as all typesetting arithmetic rounds.
int Gerundet(long double x);

} // namespace sim

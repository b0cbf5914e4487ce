#pragma once
// What a plot draws on: the image of a graphics window. The app implements it over a QImage; tests
// record the calls. Coordinates are image pixels, (0, 0) top left; colours as in model files.

#include "model/Element.h"
#include "output/Bild.h"

#include <algorithm>
#include <string>

namespace sim {

class TZeichenflaeche {
public:
    virtual ~TZeichenflaeche() = default;
    virtual int Breite() const = 0;
    virtual int Hoehe() const = 0;
    // Filled rectangle including both corners, no outline.
    virtual void Rechteck(int links, int oben, int rechts, int unten, TFarbe farbe) = 0;
    // A line of pen width `breite` from (x1, y1) to (x2, y2).
    virtual void Linie(int x1, int y1, int x2, int y2, TFarbe farbe, int breite) = 0;
    virtual void Pixel(int x, int y, TFarbe farbe) = 0;
    // A picture copied with its top-left corner at (0, 0), as far as the surface reaches.
    virtual void BildZeichnen(const TBild& bild)
    {
        for (int y = 0; y < std::min(bild.Hoehe, Hoehe()); ++y)
            for (int x = 0; x < std::min(bild.Breite, Breite()); ++x) Pixel(x, y, bild.Farbe(x, y));
    }
    // Text with its top-left corner at (x, y), in the plot font.
    virtual void Text(int x, int y, const std::string& text, TFarbe farbe) = 0;
    virtual int TextBreite(const std::string& text) const = 0;
    virtual int TextHoehe() const = 0;
    // The picture changed: a window repaints it when the run next yields to the user.
    virtual void Geaendert() {}
};

} // namespace sim

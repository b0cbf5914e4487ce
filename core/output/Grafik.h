#pragma once
// The plot of a graphics window: maps real coordinates to the pixels of the window's image and
// draws the grid with its numbers, the legend, curve points and parameter labels onto it.

#include "model/Element.h"
#include "model/Punkt.h"
#include "output/Teilung.h"

#include <string>
#include <vector>

namespace sim {

class TZeichenflaeche;

// The picture behind a plot and the real rectangle its four corner pixels stand for.
struct TBackGround {
    std::string ImageFileName;
    TPunkt TopLeft{0, 0}, TopRight{100, 0}, BottomLeft{0, 100}, BottomRight{100, 100};
    long double x1 = 0, x2 = 10, y1 = 0, y2 = 10;
};

inline constexpr TFarbe FarbeSilber = Farbwert(192, 192, 192);
inline constexpr TFarbe FarbeSchwarz = 0;

class TGrafik {
public:
    // Pixel coordinates are clamped to ±Aussen: far outside any image, so a huge or non-finite
    // value is shown as a point off the plot instead of reaching an integer conversion.
    static constexpr int Aussen = 1000000;

    TZeichenflaeche* Image = nullptr;  // the window's image (not owned)
    TBackGround BackGround;
    int RandLinks = 50, RandRechts = 25, RandOben = 10, RandUnten = 50;
    int Strichueberstand = 5;
    int MinIntervalle = 4, MaxIntervalle = 12;
    int LegendeX = 50;
    bool HintergrundNeu = false;
    long double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    long double xFaktor = 0, yFaktor = 0;
    int Strichstaerke = 1;             // pen width of curves, set by the graph blocks' Init

    int Breite() const;
    int Hoehe() const;

    void Skalieren();
    void Loeschen();
    int XPixel(long double x) const;
    int YPixel(long double y) const;
    long double XWert(int px) const;
    long double YWert(int py) const;
    bool ImBild(int px, int py) const;
    void Gitter(bool mitX);
    void Scheibe(int px, int py, TFarbe farbe, int d);
    void Legende(const std::string& text, TFarbe farbe);
    void ParameterBeschriften(int px, int py, const std::vector<std::string>& zeilen);
    // A text under the x axis, centred on the pixel of x (grid numbers, class legends).
    void XBeschriftung(long double x, const std::string& text);
    // A curve segment or a bar, in the given colour.
    void Linie(int x1, int y1, int x2, int y2, TFarbe farbe);
    void Balken(long double links, long double rechts, long double basis, long double wert, TFarbe farbe);

    // The grid indices drawn along an axis: a..b (empty when b < a). Pure, for the tests.
    struct TGitterIndizes {
        TTeilung teilung;
        long long a = 0, b = -1;
    };
    TGitterIndizes XGitter() const;
    TGitterIndizes YGitter() const;

private:
    void Geaendert();
};

// The pixel centres of a filled disc of diameter d around (px, py), in drawing order.
std::vector<TPunkt> ScheibenPunkte(int px, int py, int d);

} // namespace sim

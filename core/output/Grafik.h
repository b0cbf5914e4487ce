#pragma once
// The plot of a graphics window: maps real coordinates to the pixels of the window's image and
// draws the grid with its numbers, the legend, curve points and parameter labels onto it. It keeps
// what it drew since the last clear, in real coordinates, so that the picture can be drawn again at
// another size (a resized window) or on another surface (a vector graphics file).

#include "model/Element.h"
#include "model/Punkt.h"
#include "output/Bild.h"
#include "output/Teilung.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class TZeichenflaeche;

// The picture behind a plot and the real rectangle its four corner pixels stand for.
struct TBackGround {
    std::string ImageFileName;
    TPunkt TopLeft{0, 0}, TopRight{100, 0}, BottomLeft{0, 100}, BottomRight{100, 100};
    long double x1 = 0, x2 = 10, y1 = 0, y2 = 10;
    bool operator==(const TBackGround&) const = default;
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
    // The background picture (owned by the plot alone; none without a background). Every grid
    // first draws it, warped to the plot's present size and ranges.
    std::unique_ptr<TBild> HintergrundBild;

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
    // The same at the pixel of a real point moved by (dx, dy) pixels: a curve's end.
    void ParameterBeschriften(long double x, long double y, int dx, int dy, const std::vector<std::string>& zeilen);
    // A text under the x axis, centred on the pixel of x (grid numbers, class legends).
    void XBeschriftung(long double x, const std::string& text);
    // Curve pieces between real points: a segment in the pen width, a disc of diameter d.
    void Strecke(long double x1, long double y1, long double x2, long double y2, TFarbe farbe);
    void Punkt(long double x, long double y, TFarbe farbe, int d);
    // Curve pieces that lay outside the plot area when plotted: not drawn now, but kept in the
    // record, so that a redraw at other ranges shows the parts that are then inside (both ends).
    void VerdeckteStrecke(long double x1, long double y1, long double x2, long double y2, TFarbe farbe);
    void VerdeckterPunkt(long double x, long double y, TFarbe farbe, int d);
    // A bar, clipped to the plot area (a value beyond the range must not cover the axis numbers).
    void Balken(long double links, long double rechts, long double basis, long double wert, TFarbe farbe);
    // Field elements at a real point: a line element of slope m reaching `laenge` pixels to each
    // side (direction fields), and an arrow along the vector (u, v) in plot units with its head
    // (vector fields). Both are cut to the image in floating point, so a huge slope or vector
    // draws as far as the image reaches.
    void Richtungselement(long double x, long double y, long double m, int laenge, TFarbe farbe);
    void Pfeil(long double x, long double y, long double u, long double v, TFarbe farbe);

    // The plot takes over a background picture with its record (drawn from the next grid on).
    void HintergrundSetzen(const TBackGround& hintergrund, std::unique_ptr<TBild> bild);
    // The background goes: its file name, the picture and its warped copy.
    void HintergrundEntfernen();
    bool HatHintergrund() const { return HintergrundBild && !BackGround.ImageFileName.empty(); }

    // The smallest and largest values plotted since the last clear (curve points, bar edges),
    // visible or not: what "Bereich anpassen" fits the ranges to.
    struct TWertebereich {
        bool leer = true;
        long double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        void Aufnehmen(long double x, long double y);
    };
    TWertebereich Werte;

    // Draws everything since the last clear again on the image, at its present size and scale
    // (after Skalieren for a resized image). False, drawing nothing, when the record is incomplete.
    bool Wiederholen();
    // The same picture on another surface of any size, the plot itself unchanged.
    bool Wiedergeben(TZeichenflaeche& ziel);
    // More drawing steps than this since the last clear are not kept: the record is incomplete.
    std::size_t MaxSchritte = 2'000'000;
    bool Vollstaendig() const { return vollstaendig_; }
    std::size_t Schritte() const { return schritte_.size(); }

    // The grid indices drawn along an axis: a..b (empty when b < a). Pure, for the tests.
    struct TGitterIndizes {
        TTeilung teilung;
        long long a = 0, b = -1;
    };
    TGitterIndizes XGitter() const;
    TGitterIndizes YGitter() const;

private:
    // One drawing step, in real coordinates where it has any (stored as double: a step of a long
    // run must stay small).
    struct TSchritt {
        enum TArt : std::uint8_t { Gitter, Legende, Parameter, XText, Strecke, Punkt, Balken, VerdeckteStrecke, VerdeckterPunkt, Richtung, Pfeil };
        double a = 0, b = 0, c = 0, d = 0;   // points or bar edges; a label's offset in c, d
        TFarbe farbe = 0;
        std::int32_t zahl = 0;               // x grid drawn, pen width, disc diameter, or text index
        TArt art = Gitter;
        bool pixel = false;                  // a, b are image pixels, kept where they are at any size

        // A step with its four values (two points, a bar's edges, a point and a vector), or at the
        // plot point (x, y).
        static TSchritt Mit(TArt art, long double a, long double b, long double c, long double d, TFarbe farbe, int zahl)
        {
            TSchritt s = Bei(art, a, b, farbe, zahl);
            s.c = static_cast<double>(c), s.d = static_cast<double>(d);
            return s;
        }
        static TSchritt Bei(TArt art, long double x, long double y, TFarbe farbe, int zahl)
        {
            TSchritt s;
            s.art = art;
            s.a = static_cast<double>(x), s.b = static_cast<double>(y);
            s.farbe = farbe;
            s.zahl = zahl;
            return s;
        }
    };
    int SchrittX(const TSchritt& s) const { return s.pixel ? static_cast<int>(s.a) : XPixel(s.a); }
    int SchrittY(const TSchritt& s) const { return s.pixel ? static_cast<int>(s.b) : YPixel(s.b); }
    void Merken(const TSchritt& schritt);
    std::int32_t TextMerken(std::string text);
    void Ausfuehren(const TSchritt& schritt);
    void GitterZeichnen(bool mitX);
    void ScheibeZeichnen(int px, int py, TFarbe farbe, int d);
    void LegendeZeichnen(const std::string& text, TFarbe farbe);
    void Beschriften(TSchritt schritt, const std::vector<std::string>& zeilen);
    void ParameterZeichnen(int px, int py, const std::string& zeilen);
    void XTextZeichnen(long double x, const std::string& text);
    void BalkenZeichnen(long double links, long double rechts, long double basis, long double wert, TFarbe farbe);
    void RichtungZeichnen(const TSchritt& schritt);
    void PfeilZeichnen(const TSchritt& schritt);
    // A line of pen width 1 between pixel points of any size, cut to the image first.
    void LinieGekappt(long double x1, long double y1, long double x2, long double y2, TFarbe farbe);
    void HintergrundZeichnen();
    void Geaendert();

    // What the warped background was made for: a change of any of it warps again.
    struct TEntzerrungsstand {
        const TBild* bild = nullptr;
        int breite = 0, hoehe = 0, randLinks = 0, randUnten = 0;
        long double xMin = 0, yMin = 0, xFaktor = 0, yFaktor = 0;
        TBackGround hintergrund;
        bool operator==(const TEntzerrungsstand&) const = default;
    };
    TBild entzerrt_;
    TEntzerrungsstand entzerrtFuer_;

    std::vector<TSchritt> schritte_;
    std::vector<std::string> texte_;
    bool vollstaendig_ = true;
    int legendeXAnfang_ = 50;
};

// The pixel centres of a filled disc of diameter d around (px, py), in drawing order.
std::vector<TPunkt> ScheibenPunkte(int px, int py, int d);

// The half line element of a direction field in pixels: `laenge` pixels along slope m in a plot
// with these pixels per unit; the element runs from (px - dx, py + dy) to (px + dx, py - dy).
// Vertical when m * yFaktor exceeds the range of numbers; none for a slope that is not finite.
struct TVersatz {
    long long dx = 0, dy = 0;
};
std::optional<TVersatz> Richtungsversatz(long double m, int laenge, long double xFaktor, long double yFaktor);
// The lines of an arrow from pixel (e, f) to its tip (g, h): the shaft, then the two strokes of
// the head (6 pixels back and 6 to each side). None when the tip lies on the start pixel: such a
// point shows only its disc.
struct TPixellinie {
    long double x1, y1, x2, y2;
};
std::vector<TPixellinie> PfeilLinien(long double e, long double f, long double g, long double h);

} // namespace sim

#pragma once
// A picture as plain pixels: what background pictures and the scan window work on, decoded from
// JPEG or bitmap files (Bilddatei.h). Rows run top to bottom; each pixel is a colour value as in
// model files (red in the lowest byte).

#include "model/Element.h"

#include <cstddef>
#include <vector>

namespace sim {

struct TBild {
    int Breite = 0, Hoehe = 0;
    std::vector<TFarbe> Punkte;       // Breite * Hoehe, row by row from the top
    // The bits per pixel of the file's bitmap (1, 4, 8, 15, 16, 24, 32); 0 for a format that has
    // no such number. A JPEG is decoded into a 24-bit bitmap.
    int BitProPixel = 24;

    TBild() = default;
    TBild(int breite, int hoehe, TFarbe farbe = FarbeWeiss);

    bool Leer() const { return Breite <= 0 || Hoehe <= 0; }
    const TFarbe* Zeile(int y) const { return Punkte.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Breite); }
    TFarbe* Zeile(int y) { return Punkte.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(Breite); }
    TFarbe Farbe(int x, int y) const { return Zeile(y)[x]; }
    bool Enthaelt(int x, int y) const { return 0 <= x && x < Breite && 0 <= y && y < Hoehe; }
};

// The distance of two colours: round(sqrt(dr² + dg² + db²)) over their red, green and blue bytes.
int Farbabstand(TFarbe a, TFarbe b);
// dr² + dg² + db², the same without the root.
inline int FarbabstandQuadrat(TFarbe a, TFarbe b)
{
    const int dr = static_cast<int>(a & 0xFF) - static_cast<int>(b & 0xFF);
    const int dg = static_cast<int>((a >> 8) & 0xFF) - static_cast<int>((b >> 8) & 0xFF);
    const int db = static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF);
    return dr * dr + dg * dg + db * db;
}
// The smallest squared distance whose Farbabstand is at least `toleranz`: a colour matches
// another within the tolerance (Farbabstand < toleranz) exactly when its squared distance is below
// it. Rounding makes the root monotone, so one comparison per pixel decides.
int QuadratischeSchwelle(int toleranz);

} // namespace sim

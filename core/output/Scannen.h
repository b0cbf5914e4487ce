#pragma once
// Digitising one curve of a picture: a frame in picture pixels stands for a real rectangle, and
// every picture column inside it gives one y value from the pixels of the curve's colour found in
// it; missing columns inside are filled linearly, the values are smoothed by a moving average and
// become a function data file.

#include "output/Bild.h"
#include "output/Funktionsdatei.h"

#include <array>
#include <string>
#include <vector>

namespace sim {

enum TKante { KanteLinks, KanteOben, KanteRechts, KanteUnten };

// The frame: picture pixel coordinates, Links < Rechts and Oben < Unten.
struct TScanRahmen {
    int Links = 0, Oben = 0, Rechts = 0, Unten = 0;
    int Kante(TKante k) const { return k == KanteLinks ? Links : k == KanteOben ? Oben : k == KanteRechts ? Rechts : Unten; }
    bool operator==(const TScanRahmen&) const = default;
};

// The frame a picture gets when it is opened: `randabstand` pixels inside each edge.
TScanRahmen Anfangsrahmen(int bildBreite, int bildHoehe, int randabstand);
// The frame inside a picture of that size (0 .. size - 1) and in order; an edge pushed past its
// partner stops one pixel before it. A picture narrower or lower than 2 pixels has no such frame:
// the edges then lie on 0 and 1, and the scan finds nothing outside the picture.
TScanRahmen RahmenBegrenzt(TScanRahmen rahmen, int bildBreite, int bildHoehe);
// One edge set to `wert`, the others kept, the result as above (the partner edge does not move).
TScanRahmen KanteSetzen(TScanRahmen rahmen, TKante kante, int wert, int bildBreite, int bildHoehe);

// Which edges a left click at picture point (a, b) grabs: each lying nearer than `griffweite`,
// independently (near a corner, two).
using TKantenwahl = std::array<bool, 4>;
TKantenwahl KantenGreifen(const TScanRahmen& rahmen, long double a, long double b, int griffweite);
// Releasing at picture point (a, b): every grabbed edge takes the mouse's coordinate.
TScanRahmen KantenLoslassen(TScanRahmen rahmen, const TKantenwahl& wahl, long double a, long double b, int bildBreite,
                            int bildHoehe);

// The x step of one picture column: (xMax - xMin) / (Rechts - Links).
long double ScanDeltaX(long double xMin, long double xMax, const TScanRahmen& rahmen);

// The columns Links .. Rechts of a scan: whether the curve's colour was found in each, and the
// value it gives.
struct TScanSpalten {
    std::vector<long double> Werte;
    std::vector<char> Gefunden;
    int Erste = -1, Letzte = -1;              // the first and last column with a value, -1 without

    int Anzahl() const { return static_cast<int>(Werte.size()); }
    // Fewer than four columns from the first value to the last: nothing to write.
    bool ZuWenige() const { return Erste < 0 || Letzte - Erste < 3; }
    int FehlendVorn() const { return Erste; }
    int FehlendHinten() const { return Anzahl() - Letzte - 1; }
};

// Scans the frame row by row: a pixel belongs to the curve when Farbabstand(pixel, farbe) <
// toleranz. A column's value is the real height of the middle between its lowest and its highest
// such pixel, the frame's bottom row standing for yMin and its top row for yMax.
TScanSpalten SpaltenScannen(const TBild& bild, const TScanRahmen& rahmen, TFarbe farbe, int toleranz, long double yMin,
                            long double yMax);

// The values from the first found column to the last, each run of g missing columns between A and
// B filled with A + (B - A) * k / (g + 1), k = 1 .. g.
std::vector<long double> LueckenGefuellt(const TScanSpalten& spalten);
// The moving average of radius `radius`, its window shrinking symmetrically at both ends.
std::vector<long double> Geglaettet(const std::vector<long double>& werte, int radius);

// The messages of a scan.
inline constexpr const char* ZuWenigeFarbwerte = "Zu wenige passenden Farbwerte gefunden";
// The question when columns at either end found nothing; empty when none is missing.
std::string IntervallFrage(const TScanSpalten& spalten);

// What the scan writes: the found part (the x range and the frame narrowed to it when columns at
// either end are missing), its gaps filled, smoothed.
struct TScanErgebnis {
    TFunktionsdaten Daten;
    TScanRahmen Rahmen;
};
TScanErgebnis ScanErgebnis(const TScanSpalten& spalten, const TScanRahmen& rahmen, long double xMin, long double xMax, int radius);

} // namespace sim

#pragma once
// The graph editor as data: a sampled function read from a data file (a copy of its own, handed
// to a function-graph block only on "Übernehmen"), the plot it is drawn in, and what the user
// does to it: zoom and shift the view, drag a sample with the mouse, type a sample in the table,
// save the file. The window shows it and forwards the mouse and the buttons.

#include "output/Grafik.h"
#include "output/Graphdaten.h"

#include <string>

namespace sim {

class TGrapheneditor {
public:
    static constexpr TFarbe Kurvenfarbe = 16711680; // blue
    static constexpr int Rand = 10;                 // the curve is clipped this far inside the picture

    TGrapheneditor();

    TGraphdaten Daten;
    std::string Datei;              // the data file shown; empty before the first
    bool Geaendert = false;         // a sample was changed since the file was read or written
    bool PunkteZeigen = false;      // the samples are far enough apart to be shown and dragged
    int Schiebeweite = 50;          // pixels a shift button moves the view
    // The sample under the mouse: its pixel column and index; none while Index < 0.
    struct THeiss {
        int Spalte = -1;
        int Index = -1;
    } Heiss;
    TGrafik Grafik;                 // its Image is the window's picture

    bool HatDaten() const { return Daten.n() >= 2; }

    // Reads a data file; the view shows all of it. Raises EFehler naming the file (wrong
    // extension, no file chosen, missing, fewer than two samples, xMax not above xMin, a line
    // that is no number); the editor then keeps what it had. Samples all equal keep yMin as
    // their value and yMax 0.1, and the view is set around the value.
    void Laden(const std::string& datei);
    // Writes the samples as a data file (every line ended); the editor then counts as saved.
    void Speichern(const std::string& datei);
    // No samples, nothing changed, the picture cleared.
    void Leeren();

    // Grid, curve and (when PunkteZeigen) the samples as discs; nothing without samples.
    void Zeichnen();
    // "default": the view shows the whole range of the samples.
    void Standardbereich();

    enum class TRichtung { Links, Rechts, Oben, Unten };
    // A shift button: left and right by whole steps and never beyond the samples.
    void Verschieben(TRichtung richtung);

    enum class TZoom { Keiner, ExpandX, CompressX, ExpandY, CompressY, ZoomIn, ZoomOut };
    // A click at the pixel (px, py) with a zoom button down: the view shrinks (Expand, ZoomIn)
    // or grows (Compress, ZoomOut) by 1.5 around the point; x limits at whole steps, within the
    // samples.
    void Zoomen(int px, int py, TZoom zoom);

    // The mouse moved to (px, py): the sample within 3 pixels becomes hot.
    void MausBewegt(int px, int py);
    // Whether a press at column px starts dragging the hot sample.
    bool ZiehenMoeglich(int px) const;
    // The dragged sample dropped at row py takes the value there; its index (-1 when none is hot).
    int Fallenlassen(int py);
    // A sample typed into the table.
    void WertSetzen(int index, long double wert);

    // The sample the table shows at its top: the first one in view.
    int ObersteZeile() const;
    // A table cell: fixed-point with 6 decimals, right-aligned in 10 characters.
    static std::string Zelle(long double wert);

private:
    // The view's y range from the samples', widened where it would be empty or inverted.
    void YBereich(long double yMin, long double yMax);
    int Index(long double x) const;
};

} // namespace sim

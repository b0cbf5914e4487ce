#pragma once
// Program-wide settings and flags. They live in one place so that tests can reset them; the
// settings dialog and the model file read and write them.

#include <string>

namespace sim {

struct Programmzustand {
    int SchriftGroesse = 8;          // font size of blocks, 8..12
    int GraphStrichstaerke = 2;      // pen width of graphs, 1..20
    bool DokGleichnamig = true;      // documentation file named like the model
    std::string DokName = "*.rtf";   // its name otherwise
    int HoeheO = 13;                 // pixel height of "o" in the sheet font; set by the app
    bool Geaendert = false;          // document-modified flag

    // Run state, shared by the circuit, the run loop and the blocks.
    long double deltaT = 0.001L;     // step width
    long double tAnfang = 0;         // start time
    long double tEnde = 10;          // end time
    int SchrittNr = 0;               // steps done in the current run (0 after Init)
    bool StartInit = true;           // idle or initialising a run the user started
    int Zeitverbrauch = 0;           // ms per step used up by serial sensor blocks
    int AnzahlSchritte = 0;          // steps of a run
    int AnzahlTabellen = 0;          // table blocks in the model
    bool Abbruch = false;            // set by "Abbrechen" and by closing the main window
    bool Schritt = false;            // set by F7, consumed by the single-step wait
};

// The one instance. Tests call Zuruecksetzen() in their set-up.
Programmzustand& Global();
void Zuruecksetzen();

// Pixel size x given at font size 8, scaled to SchriftGroesse: x * SchriftGroesse / 8,
// rounded to nearest with ties to even.
int Skaliere(int x);
int Skaliere(int x, int schriftGroesse);

// x rounded to the nearest integer, ties to even (the program's default rounding), saturated to
// the range of long long; NaN gives 0.
long long Runde(long double x);

} // namespace sim

#pragma once
// Program-wide settings and flags that the original keeps as globals. They live in one place so
// that tests can reset them; the settings dialog and the model file read and write them.

#include <string>

namespace sim {

struct Programmzustand {
    int SchriftGroesse = 8;          // font size of blocks, 8..12
    int GraphStrichstaerke = 2;      // pen width of graphs, 1..20
    bool DokGleichnamig = true;      // documentation file named like the model
    std::string DokName = "*.rtf";   // its name otherwise
    int HoeheO = 13;                 // pixel height of "o" in the sheet font; set by the app
    bool Geaendert = false;          // document-modified flag
};

// The one instance. Tests call Zuruecksetzen() in their set-up.
Programmzustand& Global();
void Zuruecksetzen();

// Pixel size x given at font size 8, scaled to SchriftGroesse: x * SchriftGroesse / 8,
// rounded to nearest with ties to even.
int Skaliere(int x);
int Skaliere(int x, int schriftGroesse);

} // namespace sim

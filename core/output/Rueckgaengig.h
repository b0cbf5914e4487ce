#pragma once
// What all grids of the program share: the copy buffer (copying in one grid and pasting in another
// works) and the one-level undo record. The record remembers the grid it was made in, and undo in
// any other grid does nothing, so a change in one grid cannot be "undone" into unrelated cells of
// another.

#include "output/Teilgitter.h"

#include <string>

namespace sim {

class TStringGridExt;

struct TRueckgaengig {
    // "clear", "insert", "delete", "spiegeln vertikal", "spiegeln horizontal", "transponieren" or "".
    std::string Art;
    TSubGrid Zellen;                  // the saved cells ("clear": a block; "delete": whole rows)
    int Zeile = 0, Anzahl = 0;        // position and count of the inserted rows or of the rows a delete removed
    TGitterRechteck Bereich;          // the area a transformation worked on
    const TStringGridExt* Gitter = nullptr;

    void Vergessen() { *this = TRueckgaengig{}; }
};

TSubGrid& Kopierpuffer();
TRueckgaengig& Rueckgaengig();

} // namespace sim

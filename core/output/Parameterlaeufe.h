#pragma once
// The runs of a parameter sweep as the tables lay them out before a run: the constants with more
// than one value and, for every run in the order the run loop takes them, each one's value.

#include <string>
#include <vector>

namespace sim {

class TSchaltung;

struct TParameterlaeufe {
    std::vector<std::string> Namen;                 // the sweep's parameters, circuit order
    std::vector<std::vector<std::string>> Werte;    // per run, per parameter: its value text
    int Laeufe() const { return static_cast<int>(Werte.size()); }
};

// The most runs a sweep may lay out (a table column for each, per table block).
inline constexpr int MaxLaeufe = 10000;

// Reads every constant's value list afresh and walks the combinations as the run loop's odometer
// will; afterwards every constant is back at its first value. Without parameters: one run. More
// than MaxLaeufe combinations raise EFehler.
TParameterlaeufe ParameterLaeufe(TSchaltung& schaltung);

} // namespace sim

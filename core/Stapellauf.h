#pragma once
// The headless runner: `simulation --batch MODELL.SML [--csv DATEI]` loads a model and runs it
// through the same run loop as the main window, without a window and without a display.

#include <iosfwd>
#include <string>
#include <vector>

namespace sim {

// True when the arguments (without the program name) ask for the runner or its help rather than
// for the window.
bool StapelAufruf(const std::vector<std::string>& argumente);

// Runs the runner for these arguments: prints the values (and --help) to `aus`, messages to `fehler`.
// Returns the exit code: 0 done, 1 the model could not be loaded or run, 2 wrong arguments.
int Stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

// The text of --help.
std::string StapelHilfe();

} // namespace sim

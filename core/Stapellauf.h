#pragma once
// The headless runner: `simulation --batch MODELL.SML [--csv DATEI] [--xls DATEI] [--xlsx DATEI]`
// loads a model and runs it through the same run loop as the main window, without a window and
// without a display.

#include "model/Simulationslauf.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace sim {

// What a run needs around it without a window: messages go to `meldungen`, nothing is paced or
// waited for, nothing is shown.
class TOhneFenster : public TLaufUmgebung, public TMeldungen {
public:
    explicit TOhneFenster(std::ostream& meldungen) : meldungen_(meldungen) {}

    void Meldung(const std::string& text) override;
    void NachrichtenVerarbeiten() override {}
    void Schlafen(int) override {}
    std::int64_t Uhr() override { return 0; }
    void FortschrittSetzen(int) override {}
    void PascalAusgabeLoeschen() override {}

private:
    std::ostream& meldungen_;
};

// True when the arguments (without the program name) ask for the runner or its help rather than
// for the window.
bool StapelAufruf(const std::vector<std::string>& argumente);

// Runs the runner for these arguments: prints the values (and --help) to `aus`, messages to `fehler`.
// Returns the exit code: 0 done, 1 the model could not be loaded or run, 2 wrong arguments.
int Stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

// The text of --help.
std::string StapelHilfe();

} // namespace sim

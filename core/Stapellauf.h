#pragma once
// The headless runner: `simulation --batch MODELL.SML [--csv DATEI] ...` loads a model and runs it
// through the same run loop as the main window, without a window and without a display. A time
// limit, SIGINT and SIGTERM stop it as "Abbrechen" stops a run in the window.

#include "model/Simulationslauf.h"

#include <functional>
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

// Runs the runner for these arguments: prints the values (and --help) to `aus`, messages and the
// "Pascal-Ausgabe" lines (unless --pascal-ausgabe names a file) to `fehler`. Returns the exit code:
// 0 done, 1 the model could not be loaded or run, 2 wrong arguments, 3 stopped by the time limit,
// SIGINT or SIGTERM (after the values so far and the files were written).
int Stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler);

// Seconds on a monotonic clock; the time limit is measured with it.
using TStapeluhr = std::function<double()>;
int Stapellauf(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler, const TStapeluhr& uhr);

// The text of --help.
std::string StapelHilfe();

} // namespace sim

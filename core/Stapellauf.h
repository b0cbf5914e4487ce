#pragma once
// The headless runner: `simulation --batch MODELL.SML [--csv DATEI] [--xls DATEI] [--xlsx DATEI]`
// loads a model and runs it through the same run loop as the main window, without a window and
// without a display.

#include "model/Simulationslauf.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace sim {

// An edit field that holds a text: a run field of the main window when there is no window.
class TTextfeld : public TZahlenfeld {
public:
    TTextfeld(std::string name, std::string text) : text(std::move(text)), name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    std::string Text() const override { return text; }
    std::string FensterTitel() const override { return {}; }
    void FokusSetzen() override {}

    std::string text;

private:
    std::string name_;
};

// The main window as a run needs it, without a window: the run fields hold texts (deltaT 0.001,
// t from 0 to 10 until set otherwise), messages go to `meldungen`, nothing is paced or waited for.
class TOhneFenster : public TLaufUmgebung {
public:
    explicit TOhneFenster(std::ostream& meldungen) : meldungen_(meldungen) {}

    TTextfeld deltaT{"deltaTEdit", "0.001"}, tAnfang{"TAnfangEdit", "0"}, tEnde{"TEndeEdit", "10"},
        debugAb{"DebugAbEdit", "0"};

    TZahlenfeld& deltaTEdit() override { return deltaT; }
    TZahlenfeld& TAnfangEdit() override { return tAnfang; }
    TZahlenfeld& TEndeEdit() override { return tEnde; }
    bool GrafikNeuCB() const override { return true; }
    bool DebugCB() const override { return false; }
    void Meldung(const std::string& text) override;
    void TitelAktualisieren() override {}
    void TabsAktualisiert() override {}
    void AllesGeloescht() override {}
    void NachrichtenVerarbeiten() override {}
    void Schlafen(int) override {}
    std::int64_t Uhr() override { return 0; }
    TZahlenfeld& DebugAbEdit() override { return debugAb; }
    bool SekundenCB() const override { return false; } // as fast as it computes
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

#pragma once
// The state of a circuit's run: the time base read at its start, the step counter, and the
// requests of the user that the loop looks at between steps. The run loop writes it; the blocks
// read it (a time block computes t0 + k·Δt from it).

namespace sim {

struct TLaufzustand {
    long double deltaT = 0.001L;     // step width
    long double tAnfang = 0;         // start time
    long double tEnde = 10;          // end time
    int SchrittNr = 0;               // steps done in the current run (0 after Init)
    bool StartInit = true;           // idle or initialising a run the user started
    // The initialisation belongs to a run that Abschliessen ends (not to the Debug box's or the
    // listing's): only then may sensor blocks open and start their devices.
    bool Geraetelauf = false;
    int Zeitverbrauch = 0;           // ms per step used up by serial sensor blocks
    int AnzahlSchritte = 0;          // steps of a run
    bool Abbruch = false;            // set by "Abbrechen" and by closing the main window
    bool Schritt = false;            // set by F7, consumed by the single-step wait
};

} // namespace sim

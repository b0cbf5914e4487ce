#pragma once
// The run of a model: start, real-time pacing, single-step debugging, series of runs, abort and
// end. The main window, the headless runner and the tests drive the same loop; it reaches the user
// only through TLaufUmgebung. Everything runs on one thread: user actions (Abbrechen, F7, slider
// moves) happen inside NachrichtenVerarbeiten, between two steps.

#include "model/Schaltung.h"
#include "model/Uebersetzung.h"

#include <functional>
#include <string>

namespace sim {

// What a run shows besides the blocks, and the event processing it needs. The run's switches
// (real time, single steps) are the circuit's document's settings, read again after every round
// of message processing, when the user may have changed them.
class TLaufUmgebung : public TEreignisse {
public:
    virtual void FortschrittSetzen(int prozent) = 0;  // ProgressBar1, 0..100
    virtual void PascalAusgabeLoeschen() = 0;         // the "Pascal-Ausgabe" memo
    // Force "." as decimal separator (the app resets LC_NUMERIC to "C").
    virtual void DezimalpunktSetzen() {}

    // After every step (Takt) of a run.
    virtual void NachTakt() {}
    // True when NachTakt does something: then compiled steps return to the loop after each step.
    virtual bool NachJedemTakt() const { return false; }
    // After the last step of each run of a series, before the constants advance to the next one.
    virtual void LaufFertig() {}

    // Later subsystems.
    virtual void GrafikBilderSpeichern() {}           // every graphics window stores its picture
    virtual void TabelleKopfzeilenAnwenden() {}       // the main table re-applies its header rows
    virtual void PascalZeileAnhaengen(const std::string& /*zeile*/) {} // a writeln line for "Pascal-Ausgabe"
};

// Real-time pacing of a run: sleep `Pause` ms after every k-th step.
struct TTaktung {
    int Pause = 0;
    long long k = 1;
};

class TSimulationslauf {
public:
    TSimulationslauf(TSchaltung& schaltung, TLaufUmgebung& umgebung);
    ~TSimulationslauf();
    TSimulationslauf(const TSimulationslauf&) = delete;
    TSimulationslauf& operator=(const TSimulationslauf&) = delete;

    // The Start button. Ignored while a run is active. An error of initialisation or stepping
    // ends the run (the end step always runs) and is raised again afterwards as EFehler.
    void Starten();
    // "Abbrechen": Abbruch := true, progress bar 0.
    void Abbrechen();
    // Key F7: Schritt := true (consumed by the single-step wait).
    void SchrittTaste();
    // The "Debug" check box was clicked: initialise (when idle) and show or hide the values.
    // Meanwhile Aktiv() is true: Start is ignored and tear-down requests wait.
    void DebugGeklickt();

    bool Aktiv() const { return aktiv_; }
    // The compiler of the runs' steps; none (the default): every run is interpreted.
    void UebersetzerSetzen(TUebersetzer* uebersetzer) { uebersetzer_ = uebersetzer; }
    TUebersetzer* Uebersetzer() const { return uebersetzer_; }
    // Closing the main window: Abbruch := true, which ends a running loop. True when the window
    // may close now; while a run is active false, and `schliessen` is called once the loop has
    // unwound (the save question and the tear-down then find the model intact and idle).
    bool SchliessenAnfordern(std::function<void()> schliessen);
    // Runs `aktion` now when idle, else after the loop has unwound (closing the main window,
    // deleting blocks, opening a model).
    void NachLauf(std::function<void()> aktion) { schaltung_.NachLauf(std::move(aktion)); }

    // (tEnde - tAnfang) / deltaT truncated toward zero, 0 when negative, at most INT32_MAX.
    static int Schrittzahl(long double tAnfang, long double tEnde, long double deltaT);
    // The pause after every k-th step for deltaT, less Zeitverbrauch when one step takes >= 40 ms.
    static TTaktung Taktung(long double deltaT, int zeitverbrauch);

private:
    enum class Ausgang { Weiter, Ende };
    void Durchlaufen();
    void DebugAnzeigen();
    void Lauf();
    Ausgang Schritte(const TTaktung& taktung);
    // The document's settings, or the defaults for a circuit without one.
    const TLaufEinstellungen& Einstellungen() const;

    TSchaltung& schaltung_;
    TLaufUmgebung& umgebung_;
    TLaufUmgebung* vorher_;                           // the circuit's before this loop drove it
    TUebersetzer* uebersetzer_ = nullptr;
    std::unique_ptr<TUebersetzterLauf> uebersetzt_;   // the current run's compiled steps, if any
    bool aktiv_ = false;
};

} // namespace sim

#pragma once
// The equation block: its output is the value y for which input 1 equals input 2 (or 0 when input
// 2 is open), where both inputs may depend on y through blocks wired back from the output. Every
// read of the output searches anew: a bracket grows from the last solution until the difference
// changes sign, then bisection narrows it to the width epsilon. While a search runs, the output
// shows the trial value, which is what the blocks inside the loop read.

#include "model/Element.h"

#include <string>

namespace sim {

class TGleichung : public TBauElement {
public:
    TGleichung(int x, int y, const std::string& bezeichner);

    long double yMin = -10, yMax = 10;   // the search interval
    long double epsilon = 1E-6L;         // the width of the final bracket
    long double Probewert = 0;           // the output during a search
    long double Loesung = 0;             // the last solution; the next search starts there
    bool LoeseGerade = false;
    bool critical = true;                // failing to bracket a root is an error

    // Loesung := yMin. At a fresh start also the check whether yMin and yMax bracket a root (a
    // message when they do not, with critical on).
    void Init() override;
    // The search; while one runs, the trial value.
    long double GetA() override;
    // Presupposes nothing: the inputs may read the output (that is the equation).
    bool SetztVoraus(const TElementBasis* other) const override;
    // Each search starts where the last ended, so two reads of the same state may differ in the
    // last bits: no reader may answer from memory.
    bool NeuBeiJederAnfrage() const override { return true; }
    // Appended to the order without looking at its inputs, which depend on it.
    void Einordnen(std::vector<TBauElement*>& liste) override;
    // "Gleichung G1 ist Lösung der Gleichung <input 1> = <input 2 or 0>"
    void Ausgeben(TGleichungsListe& liste) override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    // A value that is no number, or an epsilon not above 0, is told and nothing is applied.
    bool SetEigenschaften(const TEigenschaften& editor) override;

    // Rounds of the search between two looks at the user's requests (Abbrechen, repaints).
    static constexpr int RundenJeNachrichten = 256;

private:
    // Input 1 minus input 2 (or 0) with the output showing y.
    long double Differenz(long double y);
    long double Suchen();
    // Lets the user act during a long search; true when the run was stopped.
    bool Abgebrochen();
    [[noreturn]] void EpsilonUngueltig() const;

    int runden_ = 0;
    bool genauigkeitGemeldet_ = false;
};

} // namespace sim

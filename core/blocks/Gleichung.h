#pragma once
// The equation block: its output is the value y for which input 1 equals input 2 (or 0 when input
// 2 is open), where both inputs may depend on y through blocks wired back from the output. Every
// read of the output searches anew: a bracket grows from the last solution until the difference
// changes sign, then bisection narrows it to the width epsilon. While a search runs, the output
// shows the trial value, which is what the blocks inside the loop read.

#include "model/Element.h"

#include <array>
#include <cstdint>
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
    // last bits: no reader may answer from memory. What the inputs compute from outside the
    // loop is remembered as anywhere else, and so computed once per search.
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
    // Input 1 minus input 2 (or 0) with the output showing y. No value stand is raised: every
    // block that reads the output computes anew on every request (NeuBeiJederAnfrage), and
    // what the inputs compute from outside the loop stays valid.
    [[gnu::always_inline]] long double Differenz(long double y)
    {
        Probewert = y;
        const long double links = direkt_.baum ? direkt_.Wert() : links_->Wert();
        return rechts_ ? links - rechts_->Wert() : links;
    }
    long double Suchen();
    // Counts a round; every RundenJeNachrichten rounds lets the user act (Abbrechen, repaints).
    // True when the run was stopped.
    bool Runde() { return ++runden_ % RundenJeNachrichten == 0 && NachrichtenVerarbeiten(); }
    bool NachrichtenVerarbeiten();
    // The outputs feeding the inputs, looked up at the start of a search and after messages.
    void QuellenHolen();
    [[noreturn]] void EpsilonUngueltig() const;
    // Once per run: epsilon is finer than the numbers near y can tell apart.
    void GenauigkeitMelden(long double y);

    // Input 1 fed by a function block, in the fast run: its formula evaluated here, on the trial
    // value and the held values read in place, the other inputs read as the block reads them. The
    // same arithmetic as the block's own GetA, without its overhead on every trial.
    struct TDirektweg {
        TTermZeiger baum;
        TArgumente argumente{};
        std::array<const TAusgang*, MaxEingaenge + 1> quellen{};
        std::array<int, MaxEingaenge + 1> gelesen{}; // the inputs read on every trial, then 0
        const TTerm* formel = nullptr;                // the function's formula it was built from
        std::uint64_t verdrahtung = 0;

        long double Wert()
        {
            for (const int* i = gelesen.data(); *i != 0; ++i) argumente[static_cast<std::size_t>(*i)] = quellen[static_cast<std::size_t>(*i)]->Wert();
            bool ok = true;
            return baum->Auswerten(argumente, ok); // 0 when not ok, as the block gives
        }
    };
    void DirektwegBauen();

    const TAusgang* links_ = nullptr;
    const TAusgang* rechts_ = nullptr;
    TDirektweg direkt_;
    int runden_ = 0;
    bool genauigkeitGemeldet_ = false;
};

} // namespace sim

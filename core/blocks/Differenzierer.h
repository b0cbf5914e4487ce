#pragma once
// The differentiator: the slope of the least-squares line through the last n input values, Δt
// apart. Two-sided, it looks ahead through a source that can say its future values (a function of
// time), so the fit window is centred on the current step and the output does not lag.

#include "blocks/Puffer.h"
#include "model/Element.h"

#include <string>

namespace sim {

class TDifferenzierer : public TSynchronElement {
public:
    // The most values a fit may use: far more than any smoothing needs; every step adds them up.
    static constexpr int MaxAnzahlWerte = 100000;

    TDifferenzierer(int x, int y, const std::string& bezeichner);

    int AnzahlWerte = 2;                       // n, 2 … MaxAnzahlWerte
    TPuffer Puffer{2};
    bool BeidseitigeSteigung = true;
    long double ersteSteigung = 0;             // shown before the first step; not stored in files

    void Init() override;
    void down() override;                      // one value more, then the slope
    // The slope of the window a steps further on.
    long double GetfutA(int a) override;
    // Two-sided and the source can look a + h steps ahead; the history then reaches that far.
    bool CanRandomAccess(int a) override;
    void Resizing() override;                  // the output stays 25 units from the right edge
    void Ausgeben(TGleichungsListe& liste) override;
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;

    // The slope through the values of age a … a + n − 1.
    long double Steigung(int a) const;

private:
    int Vorlauf() const { return (AnzahlWerte - 1) / 2; } // h
    bool fragt_ = false;                       // inside CanRandomAccess
};

} // namespace sim

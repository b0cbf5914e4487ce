#pragma once
// The statistics block: running sum, mean, spread, minimum and maximum of its input over a run,
// and the median after it. Its output is the statistic refreshed last.

#include "model/Element.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace sim {

// A caption or value label of the statistics block.
struct TKennwertLabel {
    TLage Lage;
    std::string Text;
    std::string Hinweis;
    TFarbe Hintergrund = FarbeHellgruen;       // the block's colour; silver for value labels
    bool Sichtbar = false;
};

class TKennwerte : public TAusgabeElement {
public:
    enum TKennwert { Summe_, Mittelwert, Streuung, Minimum_, Maximum_, Median, AnzahlKennwerte };

    TKennwerte(int x, int y, const std::string& bezeichner);

    int Anzahl = 0;
    long double Summe = 0, QuadratSumme = 0, Minimum = 0, Maximum = 0;
    std::array<bool, AnzahlKennwerte> Zeigen{false, true, false, false, false, false};
    std::array<TKennwertLabel, AnzahlKennwerte> TitelLabels, WertLabels;
    // Every value since the run started, while a run that shows the median is in progress.
    std::unique_ptr<std::vector<long double>> MedianWerte;

    // The first value; a fresh start also begins the median's record (a series keeps it).
    void Init() override;
    // One value more; the labels follow every 100 values and at the last step.
    void Clock() override;
    // The median, then a last refresh.
    void Beenden() override;
    // Statistics 0..4 that are shown, as labels; the last of them becomes the output (0 if none).
    void Auffrischen();

    void Resizing() override;                  // the rows of the shown statistics
    void Store(std::vector<std::string>& zeilen) const override;
    void Laden(const TGespeicherteKinder& kinder) override;
    void GetEigenschaften(TEigenschaften& editor) const override;
    bool SetEigenschaften(const TEigenschaften& editor) override;

    static const char* Schluessel(int kennwert); // "SummeZeigen", ...

private:
    void ZeilenAnwenden();                     // visibility and height after the flags changed
};

} // namespace sim

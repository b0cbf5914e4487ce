#pragma once
// The display: the current value of its input as fixed-point text with Stellen decimals, on a
// value field whose background the user picks.

#include "model/Element.h"

#include <cstdint>
#include <string>

namespace sim {

// The display's value field. It keeps the value; the text is made when a widget asks for it, so
// that a step does no formatting.
struct TWertLabel {
    TLage Lage;
    TFarbe Hintergrund = FarbeWeiss;
    TFarbe Schriftfarbe = 0;                   // black
    std::string Hinweis = "aktueller Eingangswert; Hintergrundfarbe wählen (Click)";
    long double Wert = 0;
    bool HatWert = false;                      // shown once the block was initialised
    std::uint64_t Stand = 0;                   // raised with every value: widgets refresh on a change
};

class TAnzeige : public TAusgabeElement {
public:
    TAnzeige(int x, int y, const std::string& bezeichner);

    TWertLabel WertLabel;

    // Shows the initial value at once (no open-input check of its own: reading the input raises).
    void Init() override;
    void Clock() override;                     // takes the input's value
    // The value as the field shows it: fixed point with Stellen decimals, "." as decimal point.
    std::string WertText() const;
    // The colour dialog's choice; a colour other than white turns the text white.
    void HintergrundWaehlen(TFarbe farbe);
    bool HatFarbwahl() const override { return true; }
    TFarbe Farbwahl() const override { return WertLabel.Hintergrund; }
    // As the colour dialog's choice; white gives back the black text, so that an undone choice
    // leaves the field as it was.
    void FarbwahlSetzen(TFarbe farbe) override
    {
        if (farbe == FarbeWeiss) WertLabel.Schriftfarbe = 0;
        HintergrundWaehlen(farbe);
    }

    void Resizing() override;
    void Store(std::vector<std::string>& zeilen) const override; // + "BGColor"
    void Laden(const TGespeicherteKinder& kinder) override;
    // "Stellen" first, then the width the value needs, then the inherited rows.
    bool SetEigenschaften(const TEigenschaften& editor) override;
};

// The sample a value with `stellen` decimals must fit: "99." and that many zeros.
std::string Breitenmuster(int stellen);

} // namespace sim

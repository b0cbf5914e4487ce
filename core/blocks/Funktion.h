#pragma once
// The function block: a formula over up to ten inputs. The formula names its inputs x1 … x9, xA
// or by the names of the connected blocks, and any constant or slider by name; it is parsed once
// per run and evaluated on an argument vector that lives with the block.
//
// Derived blocks (the Pascal function) keep the inputs, their names, the input handling and the
// equations view, and replace what the block computes.

#include "model/Element.h"

#include <array>
#include <cstdint>
#include <string>

namespace sim {

class TFunktion : public TEditierbaresElement {
public:
    TFunktion(int x, int y, const std::string& bezeichner);

    TTermZeiger T;                        // the parsed formula
    TLage PlusLabel;                      // the "+" that adds an input
    TLage AssistentButton;                // the ".." button that opens the interpolation window

    // The display names of the outputs connected to inputs 1 … n in slots 1 … n; collecting stops
    // at the first open input, after the message "Eingang i der Funktion F ist nicht belegt".
    // For the equations listing (`fuerListe`) an open input only has no name, silently.
    std::array<std::string, 16> EingangsNamen(bool fuerListe = false) const;
    // The memo's formula read as a term (prepared for LiesTerm: operator words, implicit products,
    // no blanks, and the input names as variables); a failure is raised with " in Funktion F" added and names
    // the user's own text (input names as typed).
    TTermZeiger FormelLesen(bool fuerListe = false) const;

    // The common input check, then the formula parsed into T (a failure is raised with
    // " in Funktion F" added), then Vorausberechenbar.
    void Init() override;
    bool SetztVoraus(const TElementBasis* other) const override;
    // True when every input is connected to a block that can say its value n steps ahead.
    bool CanRandomAccess(int n) override;
    // The formula on the inputs' values; 0 where it is not defined.
    long double GetA() override;
    // The formula on the inputs' values n steps ahead.
    long double GetfutA(int n) override;
    // Forgets the remembered value and future value. A derived block that computes otherwise
    // and may be remembered by what reads it returns true instead.
    bool WerteVergessen() override;
    void Resizing() override;

    // The formula over the connected blocks' terms (equations view); an open input stays its
    // variable, without a message. A formula that cannot be read raises as in Init.
    virtual TTermZeiger EingangsTerm() const;
    TTermZeiger AusgangsTerm() const override; // the name, or inline EingangsTerm
    void Ausgeben(TGleichungsListe& liste) override;
    // The model file's Sources list tells how many inputs the block had.
    void Laden(const TGespeicherteKinder& kinder) override;

    // A click on "+": one input more, up to ten.
    void PlusLabelClick();
    // Removes input i (only an open input other than the first): the inputs below move up and are
    // renumbered, the block shrinks by one row. The connector is parked in AbgehaengterAnschluss,
    // since the sheet calls this inside that connector's own mouse event. False when refused.
    bool DeleteVisualEingang(int i);
    void EingangEntfernen(int nummer) override; // the sheet's drop of an input on itself

protected:
    // The formula evaluated on x (slots 1..n filled by the caller, the others 0).
    long double Auswerten() const;
    TArgumente Argumente{};               // filled anew for every evaluation; unused slots stay 0

private:
    // T with the inputs fed by blocks that hold their value read in place from the source's
    // A[1] (no copy into the argument vector just before it is read again); valid while the
    // wiring is the one it was built for. The others are still copied, in input order.
    void SchnellbaumBauen();
    // What GetA reads in a step, side by side.
    TWertMerker merker_;
    TTermZeiger schnellbaum_;
    std::uint64_t schnellVerdrahtung_ = 0;
    // The inputs copied, in input order, with the outputs feeding them; then 0.
    std::array<std::uint8_t, MaxEingaenge + 1> kopierte_{};
    std::array<TQuelle, MaxEingaenge> kopierteQuellen_{};
    TWertMerker zukunftMerker_;
    int zukunftSchritte_ = 0;             // the n of the remembered GetfutA
    std::uint64_t zugriffStand_ = 0;      // the Vorausstand and the wiring of the remembered
    std::uint64_t zugriffVerdrahtung_ = 0; // CanRandomAccess
    int zugriffSchritte_ = 0;
    bool zugriff_ = false;
};

} // namespace sim

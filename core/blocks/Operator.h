#pragma once
// The operator block: one binary operator, typed as one character (or an operator word) into its
// memo, applied to its two inputs.

#include "model/Element.h"

#include <string>

namespace sim {

class TOperator : public TEditierbaresElement {
public:
    TOperator(int x, int y, const std::string& bezeichner);

    char32_t Op = U'?';                   // the operator code in use

    // The common input check, then the memo text as operator code; raises
    // "Eintrag <text> in Operator <name> fehlerhaft" for anything but one allowed character.
    void Init() override;
    // The sign read from the memo as Init does, without the input check.
    void FuerListeVorbereiten() override;
    bool SetztVoraus(const TElementBasis* other) const override;
    // input 1 Op input 2, with 0 wherever the value is undefined.
    long double GetA() override;
    bool WerteVergessen() override { return merker_.Vergessen(); }
    // The operator term of the two sources' terms, or none while an input is open.
    TTermZeiger OperatorTerm() const;
    TTermZeiger AusgangsTerm() const override; // the name, or inline the operator term
    void Ausgeben(TGleichungsListe& liste) override;

    // a Op b as the block computes it: like a formula's operator, but never undefined (0
    // instead), and div and mod on a 64-bit dividend.
    static long double Anwenden(char32_t op, long double a, long double b);

private:
    // The memo text as operator code; raises for anything but one allowed character.
    char32_t Zeichen() const;
    TWertMerker merker_;
};

} // namespace sim

#pragma once
// The root a°n of the term tree: the Grad-th root of the radicand (Argument), exp(ln(a)/Grad).
// Not ok for Grad <= 0 and for a negative radicand (odd roots of negative numbers included).

#include "expressions/Term.h"

#include <cstdint>

namespace sim {

class TWurzel final : public TFunktionsTerm {
public:
    TWurzel(TTermZeiger radikand, std::int32_t grad) : TFunktionsTerm("Wurzel", std::move(radikand)), grad_(grad) {}
    long double Berechne(const TArgumente& x, bool& ok) const override;
    TTermZeiger Kopie() const override;
    TTermZeiger Ersetze(const TTerm& muster, const TTerm& ersatz) const override;

    std::int32_t Grad() const { return grad_; }

private:
    std::int32_t grad_;
};

// The root of degree `grad` (> 0) of `a` as the root term computes it from its radicand's value;
// clears ok for a negative radicand.
long double WurzelWert(long double a, std::int32_t grad, bool& ok);

} // namespace sim

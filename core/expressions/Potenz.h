#pragma once
// The power a^p of the term tree. An integer exponent (fractional part exactly 0) is repeated
// multiplication, which fixes the rounding: 1 multiplied by the base round(|p|) times, the
// reciprocal for p < 0 (not ok when the product is 0). Any other exponent is exp(p·ln a) and
// needs a > 0, or a = 0 with p > 0 (value 0).

#include "expressions/Term.h"

namespace sim {

class TPotenz : public TFunktionsTerm {
public:
    // The base becomes Argument.
    TPotenz(TTermZeiger basis, TTermZeiger exponent);
    // The same term, specialised for a small integer literal exponent (x^2, x^-3): a plain loop
    // with the exponent fixed, and a variable base read in place. The parser builds these.
    static TTermZeiger Neu(TTermZeiger basis, TTermZeiger exponent);
    long double Berechne(const TArgumente& x, bool& ok) const override;
    TTermZeiger Kopie() const override;
    TTermZeiger Ersetze(const TTerm& muster, const TTerm& ersatz) const override;

    const TTerm& Exponent() const { return *exponent_; }

private:
    TTermZeiger exponent_;
    bool festerExponent_ = false; // a number literal: its value is taken once, at construction
    long double festerWert_ = 0;
};

// 1 multiplied by `basis` exactly `anzahl` times (anzahl a non-negative integer value, possibly
// beyond 2^64), in bounded time: the loop stops once the product can no longer change (a fixed
// point such as 0, an infinity or base 1) or only alternates its sign (base -1; 0 or an infinity
// with a negative base), where the parity of the rest decides. Bases so close to ±1 that neither
// happens within 65536 multiplications finish the rest with powl (the last bits may then differ
// from strict repeated multiplication).
long double WiederholtMultipliziert(long double basis, long double anzahl);

// basis ^ exponent as the power term computes it from its operands' values (0 when ok is false
// already; clears ok where the power is not defined).
long double PotenzWert(long double basis, long double exponent, bool& ok);

} // namespace sim

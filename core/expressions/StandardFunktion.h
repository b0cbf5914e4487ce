#pragma once
// The standard functions of formulas (sin, ln, round, min, ...), as one- and two-argument terms.
// The name selects the numeric routine (Rechenfunktion), which checks its own domain and clears
// ok outside it. Names are case-sensitive ("SIN" works in degrees) and may be cut short: a name is
// the function of the first listed name that begins with it ("si" is sin, "A" is Arsinh).

#include "expressions/Term.h"

namespace sim {

// The list of standard function names, with a leading ";" and no trailing one.
inline constexpr std::string_view Funktionsliste =
    ";abs;sin;cos;tan;cot;exp;ln;sqrt;arcsin;arccos;arctan;round;trunc;int;frac;gauss;sinh;cosh;tanh;"
    "Arsinh;Arcosh;Artanh;min;max;SIN;COS;TAN;COT;ARCSIN;ARCCOS;ARCTAN";

using TRechenfunktion = long double (*)(long double x, bool& ok);
using TRechenfunktion2 = long double (*)(long double a, long double b, bool& ok);

// The number of arguments of the function a name selects: 1, 2, or 0 for a name that selects
// none (not a non-empty prefix of a listed name).
int StelligkeitVon(std::string_view name);
// The listed name a (possibly shortened) name selects ("sq" gives "sqrt"), or empty for none.
std::string_view VollerFunktionsname(std::string_view name);

class TStandardFunktion : public TFunktionsTerm {
public:
    // Raises EFehler "Kennung <name>! nicht bekannt oder Subterm = nil" for a name that selects no
    // one-argument function, or without argument.
    TStandardFunktion(std::string_view name, TTermZeiger argument);
    // The same term with the routine compiled into its evaluation, and a variable argument read in
    // place (what the parser builds; Kopie and Ersetze too).
    static TTermZeiger Neu(std::string_view name, TTermZeiger argument);
    long double Berechne(const TArgumente& x, bool& ok) const override
    {
        const long double wert = argument_->Berechne(x, ok);
        return Rechenfunktion(wert, ok);
    }
    TTermZeiger Kopie() const override;
    TTermZeiger Ersetze(const TTerm& muster, const TTerm& ersatz) const override;

    const TRechenfunktion Rechenfunktion;
};

class TStandardFunktion2 final : public TFunktionsTerm2 {
public:
    // As TStandardFunktion, for the two-argument functions (min, max).
    TStandardFunktion2(std::string_view name, TTermZeiger argument1, TTermZeiger argument2);
    long double Berechne(const TArgumente& x, bool& ok) const override
    {
        const long double a = argument1_->Berechne(x, ok);
        const long double b = argument2_->Berechne(x, ok);
        return Rechenfunktion(a, b, ok);
    }
    TTermZeiger Kopie() const override;
    TTermZeiger Ersetze(const TTerm& muster, const TTerm& ersatz) const override;

    const TRechenfunktion2 Rechenfunktion;
};

} // namespace sim

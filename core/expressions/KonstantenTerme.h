#pragma once
// The constant leaves of the term tree: exact rational numbers (what the parser makes of integer
// literals), real numbers, and named constants (pi, e, g, or a slot of the circuit's constant table).

#include "expressions/Konstantentabelle.h"
#include "expressions/Term.h"

#include <cstdint>

namespace sim {

class TKonstantentabelle;

// Zaehler / Nenner; Kennung "Zaehler/Nenner". A zero denominator evaluates as not ok.
class TRationaleKonstante final : public TKonstantenTerm {
public:
    TRationaleKonstante(std::int32_t zaehler, std::int32_t nenner);
    long double Berechne(const TArgumente& x, bool& ok) const override;
    TTermZeiger Kopie() const override;

    std::int32_t Zaehler() const { return zaehler_; }
    std::int32_t Nenner() const { return nenner_; }
    long double Wert() const { return wert_; } // 0 for a zero denominator

private:
    std::int32_t zaehler_, nenner_;
    long double wert_; // the quotient, computed once
};

// A real number; Kennung: the first five characters of the value with two decimals.
class TReelleKonstante final : public TKonstantenTerm {
public:
    explicit TReelleKonstante(long double zahl);
    long double Berechne(const TArgumente& x, bool& ok) const override;
    TTermZeiger Kopie() const override;

    long double Zahl() const { return zahl_; }

private:
    long double zahl_;
};

// A named constant. Index -1: a built-in value in Festwert, set from the name ("pi" π, "e" exp(1),
// "g" 9.8062, any other name 0). Index >= 0: the slot of the circuit's constant table, read at every
// evaluation so that a slider moved during a run takes effect at the next evaluation.
class TBenannteKonstante final : public TKonstantenTerm {
public:
    TBenannteKonstante(std::string_view name, std::int32_t index, const TKonstantentabelle& tabelle = KeineKonstanten());
    long double Berechne(const TArgumente& x, bool& ok) const override;
    TTermZeiger Kopie() const override;

    long double Festwert() const { return festwert_; }
    std::int32_t Index() const { return index_; }
    const TKonstantentabelle& Tabelle() const { return *tabelle_; }

private:
    long double festwert_ = 0;
    std::int32_t index_;
    const TKonstantentabelle* tabelle_; // the table of the circuit the formula was read for
};

// The value of a number literal, fixed once it is built: a rational constant with a non-zero
// denominator or a real constant sets `wert` and gives true; any other term (a named constant
// included, whose slot may change) gives false and leaves `wert` alone.
bool FesterZahlwert(const TTerm& t, long double& wert);

} // namespace sim

#pragma once
// A binary operator of the term tree. Op is an operator code (one character, as a code point):
//   + - * /           arithmetic; "/" by 0 is not ok
//   : %               div and mod on round(a), round(b) as signed 32-bit integers (ties to even)
//   < > = § $ !       comparisons < > = <= >= <> (exact), 1 for true and 0 for false
//   & | #             and, or, xor; only the value 1 counts as true
//   M m               maximum and minimum (from the operator block)
// Any other code evaluates as not ok.

#include "expressions/Term.h"

#include <cstdint>

namespace sim {

class TKonstantentabelle;

inline constexpr char32_t OpKleinerGleich = U'\u00A7'; // "§", written "<="
inline constexpr char32_t OpWurzel = U'\u00B0';        // "°", the root a°n; not an operator term

class TOperatorTerm : public TTerm {
public:
    // Takes ownership of both operands. Such a term evaluates through one general routine.
    TOperatorTerm(TTermZeiger links, char32_t op, TTermZeiger rechts);
    // The same term with its evaluation specialised (what the parser builds): a variable or number
    // operand is read in place instead of through its own virtual call, and + - * / need no
    // dispatch on Op. Kopie and Ersetze build their results this way too.
    static TTermZeiger Neu(TTermZeiger links, char32_t op, TTermZeiger rechts);

    long double Berechne(const TArgumente& x, bool& ok) const override;
    TTermZeiger Kopie() const override;
    TTermZeiger Ersetze(const TTerm& muster, const TTerm& ersatz) const override;

    const TTerm& Links() const { return *links_; }
    const TTerm& Rechts() const { return *rechts_; }
    char32_t Op() const { return op_; }

    // How an operand is read by the specialised evaluation (details of this class's evaluation).
    // Each kind of operand reads one member of the union; 32 bytes, so that a node's operands
    // share a cache line with its virtual table pointer or with each other.
    struct TOperand {
        union {
            const TTerm* term = nullptr;           // a sub-term
            std::size_t slot;                      // a variable's slot
            const long double* ort;                // a value referred to
            const TKonstantentabelle* tabelle;     // a named constant's table
            double wert64;                         // a number a double holds exactly (a shorter load)
        };
        std::int32_t index = 0;                    // a named constant's slot in its table
        long double wert = 0;                      // a number's value
    };

protected:
    TOperand l_, r_;

private:
    TTermZeiger links_;
    TTermZeiger rechts_;
    char32_t op_;
};

// a Op b by the table above; clears ok where the value is undefined (then it is meaningless).
long double OperatorWert(char32_t op, long double a, long double b, bool& ok);

// The code of a divisor or dividend of div and mod: round(v) to nearest, ties to even, when it
// fits in 32 signed bits; false for NaN, infinities and values out of range.
bool GanzzahlFuerDiv(long double v, std::int32_t& n);

} // namespace sim

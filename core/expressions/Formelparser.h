#pragma once
// LiesTerm: formula text -> term tree.
//
// The grammar is not a token grammar: a text is split at the last operator of its weakest
// precedence class outside parentheses, and both sides are read again as formulas. So every
// operator, the power included, associates to the left. From weakest to strongest:
//   comparisons and logic  ! # $ & < = > | §   (also "and", "or", "xor", "<=", ">=", "<>")
//   additive               + -                 (not a sign after "^" or after a capital "E")
//   multiplicative         % * / :             ("mod", "div")
//   power                  ^ °                 (a°n is the n-th root; n an integer literal)
// A leading "-" is a unary minus, -1/1 * the rest. Leaves: (…), a constant name of the circuit,
// e, g, pi, x0 … xF, a standard function call f(a) or f(a,b), an integer (exact rational) or a
// real number. Implicit multiplication ("2x", "3(a+b)") is made explicit before splitting.
//
// Every failure raises EFehler with a German message; most start with
// "Term: " + the failing sub-text (preprocessed) + " syntaktisch nicht OK" + LF + CR.

#include "expressions/Konstantentabelle.h"
#include "expressions/Term.h"

namespace sim {

// Nesting levels (brackets and operator splits, counted together) that a formula may have; a
// deeper one is refused with a message instead of running out of stack.
inline constexpr int MaxTermTiefe = 1000;

// A new term tree owned by the caller. Constant names are looked up in `konstanten` (the
// circuit's table) now, at parse time; their values are read from it at every evaluation, so the
// table must outlive the term.
TTermZeiger LiesTerm(std::string_view text, const TKonstantentabelle& konstanten = KeineKonstanten());

} // namespace sim

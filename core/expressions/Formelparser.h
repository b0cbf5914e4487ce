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
// Every failure raises EFormelfehler with a German message; most start with
// "Term: " + the failing sub-text + " syntaktisch nicht OK" + LF + CR + the reason. The sub-text is
// shown as the caller wrote it (not in its preprocessed form), and a last line shows where the
// reading stopped: "bei Zeichen " + n + ": " + the text with a mark at that place.

#include "base/Fehler.h"
#include "expressions/Konstantentabelle.h"
#include "expressions/Term.h"

#include <array>
#include <string>
#include <string_view>

namespace sim {

class EFormelfehler : public EFehler {
public:
    // A failure reading `text`: `grund` ("Klammerung ungültig ", ...; or the whole message when
    // `mitTeil` is false), the bytes [von, bis) of the sub-text that failed and the byte where the
    // reading stopped.
    EFormelfehler(std::string text, std::string grund, bool mitTeil, std::size_t von, std::size_t bis, std::size_t stelle);

    // The same failure told in `original`, the text `Text()` was made from by the formula text
    // routines (operator words, implicit "*", blanks; with `namen` also the names that became
    // x0 … xF): the message names the user's own text, names as typed.
    EFormelfehler ImText(std::string_view original, const std::array<std::string, 16>* namen = nullptr) const;

    const std::string& Text() const { return text_; }
    std::size_t Stelle() const { return stelle_; }

private:
    static std::string Meldung(const std::string& text, const std::string& grund, bool mitTeil, std::size_t von,
                               std::size_t bis, std::size_t stelle);

    std::string text_, grund_;
    bool mitTeil_;
    std::size_t von_, bis_, stelle_;
};

// Nesting levels (brackets and operator splits, counted together) that a formula may have; a
// deeper one is refused with a message instead of running out of stack.
inline constexpr int MaxTermTiefe = 1000;
// The longest formula text read (bytes); a longer one is refused with a message. Messages quote
// at most the first 200 characters of a formula.
inline constexpr std::size_t MaxFormellaenge = 50000;

// A new term tree owned by the caller. Constant names are looked up in `konstanten` (the
// circuit's table) now, at parse time; their values are read from it at every evaluation, so the
// table must outlive the term.
TTermZeiger LiesTerm(std::string_view text, const TKonstantentabelle& konstanten = KeineKonstanten());

} // namespace sim

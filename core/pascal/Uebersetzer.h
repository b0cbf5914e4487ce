#pragma once
// The compiler of the Pascal subset. It works on text, not on tokens: comments are removed, names
// are replaced by the variable codes x0 … xF, statement ends are found by counting block keywords,
// each statement is dispatched on its first word, and every piece cut out is cleaned again.
//
// Accepted: an optional "var" part (name, name, … ":" type ";"), then "begin" statement; … "end"
// with every statement terminated by ";" (the last one before "end" or "until" too). Statements:
// assignment, if/then/else, for/to/do, while/do, repeat/until, begin/end, writeln(item, …).
// Formulas are those of LiesTerm. Refused with a message: "case", "downto", a writeln item that
// is neither a quoted text nor exactly a variable, and programs nested deeper than
// MaxAnweisungsTiefe.
//
// Keyword rules kept from the language as existing models use it: the statement splitter and the
// else search only see a keyword whose first letter is lower case (and the splitter also counts
// keywords inside quoted texts and at the start of longer words); the mandatory words "begin",
// ":", ":=", "then", "to", "do" and "until" are found at their first occurrence anywhere, in any case.

#include "expressions/Konstantentabelle.h"
#include "pascal/Anweisung.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Nested statements (begin, if, loops) a program may have; a deeper one is refused with a message
// instead of running out of stack.
inline constexpr int MaxAnweisungsTiefe = 200;
// The longest program text compiled (bytes); a longer one is refused with a message.
inline constexpr std::size_t MaxProgrammlaenge = 1000000;
// The most inputs and declared variables together: slots x1 … xE (x0 is "Result").
inline constexpr int MaxPascalVariablen = 14;

class TPascalUebersetzer {
public:
    // Expressions may name the values of `konstanten` (the circuit's constants and sliders).
    explicit TPascalUebersetzer(const TKonstantentabelle& konstanten = KeineKonstanten()) : konstanten_(&konstanten) {}

    // Entries name + ":" + type name in slot order once NamenErsetzen has completed it.
    std::vector<std::string> Variablenliste;
    // The name the user wrote for each slot; turns codes back into names in messages.
    std::array<std::string, 16> Variablennamen;

    // Fills Variablenliste with the declared variables; returns the cleaned text from "begin" on.
    std::string VariablenDeklarationLesen(std::string_view text);

    // Puts "Result" and the inputs' names (all of type Extended) in front of the declared
    // variables, fills Variablennamen, and returns `text` with every name outside quoted texts
    // replaced by its code; the list entries become codes too ("x3:Integer"). More than
    // MaxPascalVariablen inputs and variables raise "Zu viele Variablen in " + bezeichner.
    std::string NamenErsetzen(std::string_view text, const std::vector<std::string>& eingangsnamen,
                              const std::string& bezeichner);

    // Raises "Zu viele Variablen in " + bezeichner when the declared variables and `eingaenge`
    // inputs are more than MaxPascalVariablen.
    void VariablenzahlPruefen(std::size_t eingaenge, const std::string& bezeichner) const;

    // One statement text (names already replaced by codes) as a tree owned by the caller.
    TAnweisungsZeiger UebersetzeAnweisung(std::string_view text);

    // The entry of Variablenliste with that name (before its ":", ASCII case ignored), or -1.
    int VariablenIndex(std::string_view name) const;
    std::string_view Typname(int index) const;

private:
    const TKonstantentabelle* konstanten_;
    TAnweisungsZeiger Anweisung(std::string_view text);
    TAnweisungsZeiger Folge(std::string_view text);
    TAnweisungsZeiger Bedingt(std::string_view text);
    TAnweisungsZeiger Zaehlschleife(std::string_view text);
    TAnweisungsZeiger WhileSchleife(std::string_view text);
    TAnweisungsZeiger RepeatSchleife(std::string_view text);
    TAnweisungsZeiger Writeln(std::string_view text);
    TAnweisungsZeiger Zuweisung(std::string_view text);
    TAnweisungsZeiger ZuweisungLesen(std::string_view text);
    // A formula of the program; a failure names the user's text (names as declared).
    TTermZeiger Formel(std::string_view text) const;

    // The cleaned piece: a view of the trimmed text when cleaning changes nothing else, else a view
    // of the cleaned copy kept in texte_.
    std::string_view Bereinigt(std::string_view text);
    // Split at the first occurrence of a mandatory word: the cleaned texts before and after it.
    std::pair<std::string_view, std::string_view> Teilen(std::string_view text, std::string_view wort);
    // Codes turned back into the user's names (messages).
    std::string NamenZurueck(std::string_view text) const;
    bool IstVariablencode(std::string_view code) const;

    std::deque<std::string> texte_; // owned pieces; a deque keeps views of them valid
    int tiefe_ = 0;
    // The text being compiled holds no comment or line-break characters at all (the usual case):
    // cleaning any piece of it only trims it, which spares a scan of every piece at every level.
    bool ohneKommentarzeichen_ = false;
};

// The whole calling order for a program text: cleaning, declarations, names by codes (Result and
// the inputs by `eingangsnamen`), compilation.
TAnweisungsZeiger UebersetzeProgramm(std::string_view quelltext, const std::vector<std::string>& eingangsnamen,
                                     const std::string& bezeichner);

// Keyword test: `wort` at byte position p of s, ignoring case, with a blank, carriage return, line
// feed or ";" (or the text's end) on both sides.
bool IstSchluesselwort(std::string_view s, std::size_t p, std::string_view wort);
// The position of the ";" that ends the first statement of s; raises the splitter's messages.
std::size_t AnweisungsEnde(std::string_view s);
// The position of the "else" of an "if" in the text after its "then", or npos.
std::size_t ElsePosition(std::string_view s);

} // namespace sim

#pragma once
// The small text routines that prepare formula texts for LiesTerm: character classes, whole-word
// replacement, operator words, implicit multiplication, blank removal and the replacement of
// input names by the variables x0 … xF. Texts are UTF-8; the operator codes "§" (<=) and "°"
// (root) are the only characters beyond ASCII with a class of their own.

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

// The class of a character:
//   1  0-9 and A-F        2  a-w        3  x y z        4  (        5  )
//   6  ! # $ % & * + - / : < = > ^ | § °                 7  ;
//   0  everything else (blank, comma, point, G-Z, umlauts, ...)
int ZeichenKlasse(char32_t c);

// `text` with occurrences of `alt` replaced by `neu`, scanning from the left; replaced text is
// never scanned again. With `ganzeWorte`, only occurrences that are whole words: the character
// before is the start of the part not yet scanned, a blank or of class 4-7, and the character
// after is the end of the text, a blank or of class 4-7. Case-sensitive.
std::string ErsetzeAlle(std::string_view alt, std::string_view neu, std::string_view text, bool ganzeWorte);

// True when ErsetzeAlle with these arguments would change `text`.
bool KommtVor(std::string_view alt, std::string_view text, bool ganzeWorte);

// Operator words by codes: div ":", mod "%", <= "§", >= "$", <> "!", and "&", or "|", xor "#",
// not "1-" (the words as whole words only).
std::string ErsetzeOperatorWorte(std::string_view text);
// True when ErsetzeOperatorWorte would change `text`.
bool OperatorWorteVorhanden(std::string_view text);

// "*" between neighbours that multiply implicitly: 2x, 3(a), (a)2, (a)b, (a)(b), x(2) (but not the
// x of "max(").
std::string MalEinfuegen(std::string_view text);
// True when MalEinfuegen would insert a "*" into `text`.
bool MalFehlt(std::string_view text);

// `text` without blanks, carriage returns and line feeds.
std::string LeerraumEntfernen(std::string_view text);

enum class TNamensModus {
    Formel,   // every whole-word occurrence is replaced
    Programm, // occurrences inside '...' string literals are left as they are
};

// Every whole-word occurrence (neighbours: text start or end, a blank, a comma or class 4-7) of
// the name in slot k becomes "x" + the hexadecimal digit of k; empty slots are skipped. Slots are
// taken in order; a name never matches inside an earlier replacement.
std::string NamenDurchVariablenErsetzen(std::string_view text, const std::array<std::string, 16>& namen,
                                        TNamensModus modus);

// Every whole-word occurrence (the neighbours of NamenDurchVariablenErsetzen) of a name in
// `umbenennungen` (old name, new name) becomes its new name, all at once: a new name is never
// renamed again. Texts inside '...' stay as they are in Programm mode.
std::string NamenUmbenennen(std::string_view text, const std::vector<std::pair<std::string, std::string>>& umbenennungen,
                            TNamensModus modus);

// Where each byte of `verarbeitet` came from in `original`, the text it was made from by the
// routines above (operator words and "not" by codes, "*" inserted, blanks and line breaks removed,
// and with `namen` the names replaced by x0 … xF): one position of `original` per byte, and one
// more for the end. Where the texts cannot be matched any more, the rest maps to the end of what
// was matched. For messages that show the user's own text.
std::vector<std::size_t> Herkunft(std::string_view original, std::string_view verarbeitet,
                                  const std::array<std::string, 16>* namen = nullptr);

// Whether a formula can name `name`: it holds no blank, tab, comma or apostrophe and no character
// of class 4-7 (brackets, operator signs, ";"), which end a name in a formula. The empty name
// counts as nameable (it names nothing).
bool InFormelnNennbar(std::string_view name);

// The hexadecimal digit of slot k (0..15): "0" … "9", "A" … "F".
char HexZiffer(int k);

} // namespace sim

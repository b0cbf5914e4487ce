#pragma once
// Characters of the symbol font (Greek letters and mathematical signs at Latin positions) as
// Unicode, so that they are drawn with any ordinary font the machine has; and the UTF-8 texts of
// single characters, which typesetting measures one by one.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The Unicode character at position `code` (0..255) of the symbol font: 68 the capital delta, 112
// pi, 163 "≤", 179 "≥", 185 "≠", 214 the root, 242 the integral. Codes without a character (and
// those outside 0..255) give U+FFFD.
char32_t SymbolAlsUnicode(int code);

std::string Utf8Zeichen(char32_t zeichen);
// The characters of a UTF-8 text, each as its own UTF-8 text; a malformed byte stands for itself.
std::vector<std::string> Utf8Zeichenfolge(std::string_view text);

} // namespace sim

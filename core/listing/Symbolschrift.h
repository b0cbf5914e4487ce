#pragma once
// Characters of the symbol font (Greek letters and mathematical signs at Latin positions) as
// Unicode, so that they are drawn with any ordinary font the machine has.

namespace sim {

// The Unicode character at position `code` (0..255) of the symbol font: 68 the capital delta, 112
// pi, 163 "≤", 179 "≥", 185 "≠", 214 the root, 242 the integral. Codes without a character (and
// those outside 0..255) give U+FFFD.
char32_t SymbolAlsUnicode(int code);

} // namespace sim

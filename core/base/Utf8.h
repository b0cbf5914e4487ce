#pragma once
// UTF-8, the core's text encoding: one character appended, read, or every character of a text.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sim {

void Utf8Anhaengen(std::string& s, char32_t c);

// The code point starting at text[i] and its length in bytes; length 0 for an invalid sequence
// (overlong forms, surrogates and values beyond U+10FFFF included).
std::pair<char32_t, std::size_t> Utf8Zeichen(std::string_view text, std::size_t i);

// The characters of a text, each as its own UTF-8 text; a byte that starts no valid sequence
// stands for itself.
std::vector<std::string> Utf8Zeichenfolge(std::string_view text);

} // namespace sim

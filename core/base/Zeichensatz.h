#pragma once
// Character sets at the file boundaries: the core's texts are UTF-8; model files are ISO-8859-1,
// CSV files Windows-1252 or UTF-8, spreadsheet files UTF-16.

#include <string>
#include <string_view>

namespace sim {

// UTF-8 as ISO-8859-1 bytes. A character outside Latin-1, and one of the C1 controls U+0080..U+009F
// (a reader takes those bytes as Windows-1252), is written as a character reference "&#n;", so it
// reads back as itself; the text must therefore be XML text, never a name. A byte that is no valid
// UTF-8 is taken as the Latin-1 character of its value.
std::string Utf8AlsLatin1(std::string_view utf8);

// Windows-1252 bytes as UTF-8: 0x80..0x9F are the characters Windows editors put there (the euro
// sign, typographic quotes, ...); the five unassigned ones stay the C1 controls of their value.
std::string Windows1252AlsUtf8(std::string_view bytes);

// True when the bytes are valid UTF-8.
bool GueltigesUtf8(std::string_view bytes);

// UTF-8 as Windows-1252 bytes into `bytes`; false (and `bytes` unspecified) when a character has
// no place in that code page. A byte that is no valid UTF-8 is taken as the Latin-1 character of
// its value.
bool Utf8AlsWindows1252(std::string_view utf8, std::string& bytes);

// UTF-8 as UTF-16 code units (a byte that is no valid UTF-8 counts as its Latin-1 character), and
// back (a lone surrogate becomes U+FFFD).
std::u16string Utf8AlsUtf16(std::string_view utf8);
std::string Utf16AlsUtf8(std::u16string_view utf16);
// Appends the UTF-8 form of the code point.
void Utf8Anhaengen(std::string& text, char32_t zeichen);

} // namespace sim

#pragma once
// Character sets at the file boundaries: the core's texts are UTF-8; model files are ISO-8859-1,
// CSV files Windows-1252 or UTF-8, spreadsheet files UTF-16.

#include "base/Utf8.h"

#include <cstddef>
#include <string>
#include <utility>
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

// The Windows-1252 byte of a code point; 0 when the code page has none (or for U+0000).
unsigned char AlsWindows1252(char32_t c);
// The code point of a Windows-1252 byte (the five unassigned ones stay the C1 control of their value).
char32_t AusWindows1252(unsigned char b);

// UTF-8 as Windows-1252 bytes into `bytes`; false (and `bytes` unspecified) when a character has
// no place in that code page. A byte that is no valid UTF-8 is taken as the Latin-1 character of
// its value.
bool Utf8AlsWindows1252(std::string_view utf8, std::string& bytes);

// UTF-8 as UTF-16 code units (a byte that is no valid UTF-8 counts as its Latin-1 character), and
// back (a lone surrogate becomes U+FFFD).
std::u16string Utf8AlsUtf16(std::string_view utf8);
std::string Utf16AlsUtf8(std::u16string_view utf16);

} // namespace sim

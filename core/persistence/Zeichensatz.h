#pragma once
// The model file's character set at the file boundary: the core's UTF-8 texts are written as
// ISO-8859-1, and files are read back into UTF-8.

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

} // namespace sim

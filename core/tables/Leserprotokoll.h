#pragma once
// What the reading child process sends back: a list of texts (the tables of a file) or of records
// (the rows of a table, each a list of texts). A text is its length (4 bytes, little endian) and
// its bytes; a list is its count, then its elements.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

using TSaetze = std::vector<std::vector<std::string>>;

std::string TexteKodieren(const std::vector<std::string>& texte);
std::string SaetzeKodieren(const TSaetze& saetze);

// False when the bytes are not exactly one complete list (the output of a child that was killed
// while it wrote, or any other bytes); nothing is allocated beyond what the bytes hold.
bool TexteDekodieren(std::string_view bytes, std::vector<std::string>& texte);
bool SaetzeDekodieren(std::string_view bytes, TSaetze& saetze);

} // namespace sim

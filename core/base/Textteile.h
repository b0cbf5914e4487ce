#pragma once
// Splitting texts into pieces and lines, as grids, clipboard texts and data files need it.

#include <string>
#include <string_view>
#include <vector>

namespace sim {

// Every piece between the separators: n separators give n + 1 pieces (empty ones included).
std::vector<std::string> Teilen(std::string_view text, char trenner);

// The lines of a text ending in LF or CR LF; a final line end closes the last line instead of
// opening an empty one, and a text without any gives no lines.
std::vector<std::string_view> Zeilen(std::string_view text);

} // namespace sim

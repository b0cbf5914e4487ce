#pragma once
// The largest table an import fills into a grid. Grids keep every cell, so a file of a few
// kilobytes (one long line and many short ones) could otherwise ask for gigabytes.

#include <cstddef>
#include <string>

namespace sim {

inline constexpr std::size_t MaxImportzellen = 10000000;

// Raises EFehler naming the table and its size when rows x columns exceed MaxImportzellen.
void ZellenPruefen(const std::string& tabelle, std::size_t zeilen, std::size_t spalten);

} // namespace sim

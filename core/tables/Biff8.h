#pragma once
// The workbook stream of an Excel 8.0 (.xls) file: BIFF8 records of one worksheet whose cells are
// all texts (the shared string table and one LABELSST record per cell). The compound-document
// container around it is written by ExcelDatei.cpp.

#include "output/Teilgitter.h"

#include <string>

namespace sim {

// The most rows and columns a sheet of the format holds.
inline constexpr long long Biff8MaxZeilen = 65536, Biff8MaxSpalten = 256;

// The stream "Workbook" for one sheet named `blatt` holding `zellen` ([column][row], UTF-8).
// Raises EFehler beyond the format's 65536 rows or 256 columns.
std::string Biff8Arbeitsmappe(const std::string& blatt, const TSubGrid& zellen);

} // namespace sim

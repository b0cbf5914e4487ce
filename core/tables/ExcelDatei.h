#pragma once
// Excel 8.0 workbooks (.xls): the export of a grid as one sheet "Tabelle1", every row and column of
// the grid, every cell a text (an empty cell written as a single blank, as the program always
// did); and the workbook stream of a file, for the reader (Biff8Leser.h).

#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

class TStringGridExt;

// An existing file first gets the same name with the extension ".~xls" as a second name (its
// backup); the new file is written under a temporary name and renamed into place. Clears Geaendert.
// Raises EFehler when the file cannot be written, or is a folder, a device or a dangling link (then
// nothing is touched).
void SaveToExcelFile(TStringGridExt& gitter, const std::string& datei);

// The backup name: the extension replaced by ".~xls" (appended when there is none).
std::string ExcelSicherungsname(const std::string& datei);

// The workbook stream of an .xls file (its compound-document container read by libgsf), from a
// file or from the file's bytes; raises EFehler when there is none. Streams beyond MaxStromgroesse
// are refused.
inline constexpr std::size_t MaxStromgroesse = 128u << 20;
std::string ExcelStromLesen(const std::string& datei);
std::string ExcelStromAusBytes(std::string_view bytes);

} // namespace sim

#pragma once
// Export of a grid as an Excel 8.0 workbook (.xls): one sheet "Tabelle1", every row and column of
// the grid, every cell a text (an empty cell written as a single blank, as the program always did).

#include <string>

namespace sim {

class TStringGridExt;

// An existing file first gets the same name with the extension ".~xls" as a second name (its
// backup); the new file is written under a temporary name and renamed into place. Clears Geaendert.
// Raises EFehler when the file cannot be written.
void SaveToExcelFile(TStringGridExt& gitter, const std::string& datei);

// The backup name: the extension replaced by ".~xls" (appended when there is none).
std::string ExcelSicherungsname(const std::string& datei);

} // namespace sim

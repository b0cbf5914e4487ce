#pragma once
// Excel 2007+ workbooks (.xlsx): the export of a grid as one sheet "Tabelle1" (cells that hold a
// number as number cells, other texts as texts, empty cells left out) through libxlsxwriter, and
// reading the sheets of a file through our reader (XlsxLeser.h) on its zip container.

#include "tables/Blattinhalt.h"

#include <string>
#include <vector>

namespace sim {

class TStringGridExt;

// Every row and column of the grid; clears Geaendert. The file is written under a temporary name
// and then takes the place of the old one, which therefore stays when writing fails. Texts are cut
// to the format's 32767 characters. Raises EFehler when the file cannot be written, or is a
// folder, a device or a dangling link (then nothing is touched).
void SaveToXlsxFile(TStringGridExt& gitter, const std::string& datei);

// The sheet names (EFehler when the file is no workbook), and the cells of a sheet (EFehler
// "Tabelle <name> nicht lesbar", with the reason where the sheet itself is at fault).
std::vector<std::string> XlsxBlattnamen(const std::string& datei);
TTabellenzeilen XlsxBlattLesen(const std::string& datei, const std::string& blatt);

} // namespace sim

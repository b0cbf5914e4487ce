#pragma once
// CSV files of the grids: one line per row, the cells joined by ";" (no quoting, as the program
// has always written them).

#include <string>
#include <string_view>

namespace sim {

class TStringGridExt;

// Every row of the grid, every column; clears Geaendert. Raises EFehler when the file cannot be written.
void SaveToCSVFile(TStringGridExt& gitter, const std::string& datei);
// Clears the grid, grows it to the file's lines and widest line (an empty field after a final ";"
// does not count) and fills it; clears Geaendert, AutoSize. Lines may end in CR LF or LF.
// Reads only a regular file of bounded size; refuses a table beyond MaxImportzellen cells.
void LoadFromCSVFile(TStringGridExt& gitter, const std::string& datei);
// The same for the file's bytes; `name` serves the messages.
void CsvEinlesen(TStringGridExt& gitter, std::string_view inhalt, const std::string& name);

} // namespace sim

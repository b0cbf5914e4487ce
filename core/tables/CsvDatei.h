#pragma once
// CSV files of the grids: one line per row, the cells joined by ";" (no quoting, as the program
// has always written them). Written in Windows-1252 when every character has a place there (what
// older programs and spreadsheets on German systems read), otherwise in UTF-8 with a byte-order
// mark (which tells them so); read as UTF-8 with or without that mark, and as Windows-1252 when
// the file is no valid UTF-8.

#include <string>
#include <string_view>

namespace sim {

class TStringGridExt;

// Every row of the grid, every column; clears Geaendert. Raises EFehler when the file cannot be
// written, or is a folder, a device or a dangling link (then nothing is touched).
void SaveToCSVFile(TStringGridExt& gitter, const std::string& datei);
// Clears the grid, grows it to the file's lines and widest line (an empty field after a final ";"
// does not count) and fills it; clears Geaendert, AutoSize. Lines may end in CR LF or LF.
// Reads only a regular file of bounded size; refuses a table beyond MaxImportzellen cells.
void LoadFromCSVFile(TStringGridExt& gitter, const std::string& datei);
// The same for the file's bytes; `name` serves the messages.
void CsvEinlesen(TStringGridExt& gitter, std::string_view inhalt, const std::string& name);

// The bytes of a CSV file as UTF-8 text, and UTF-8 text as the bytes to write.
std::string CsvText(std::string_view bytes);
std::string CsvBytes(std::string_view text);

} // namespace sim

#pragma once
// Import of tables from Excel 8.0 workbooks (.xls, our own reader on libgsf's container), Excel
// 2007+ workbooks (.xlsx, our own reader on libzip's container) and Access databases (.mdb,
// through mdbtools' libmdb, read in a child process under limits, Fremdleser.h: a damaged file
// gives a message, never a crash or a hang of the program). Tables are listed and read through
// the libraries' own calls by name; no query text is ever built from a file or table name.

#include <string>
#include <vector>

namespace sim {

class TStringGridExt;

// True for the extensions LoadFromADOFile reads: ".xls"/".XLS", ".xlsx"/".XLSX", ".mdb"/".MDB".
bool IstDatenbankDatei(const std::string& datei);

// Lists the tables of the file into `tabellen` (the sheets of a workbook; every table of a
// database, system tables included) and fetches the first into the grid; selects (0, 0),
// AutoSize, clears Geaendert. Another extension: nothing happens. A file that cannot be opened
// raises EFehler "Verbindung fehlgeschlagen".
void LoadFromADOFile(TStringGridExt& gitter, const std::string& datei, std::vector<std::string>& tabellen);

// Clears the grid and writes record i's field j into cell (j, i), growing the grid to the field
// and record count. Raises EFehler "Tabelle <name> nicht lesbar" when it cannot be read (with the
// reason on a second line when the reading failed rather than the library refused), and refuses
// a table beyond MaxImportzellen cells.
void FetchADOData(TStringGridExt& gitter, const std::string& datei, const std::string& tabelle);

// What FetchADOData does with the records it read.
void SaetzeEintragen(TStringGridExt& gitter, const std::vector<std::vector<std::string>>& saetze, const std::string& tabelle);

// The records of a table as texts, row by row (what FetchADOData writes); a workbook's rows are all
// as wide as its widest.
std::vector<std::vector<std::string>> TabelleLesen(const std::string& datei, const std::string& tabelle);
std::vector<std::string> TabellenNamen(const std::string& datei);

} // namespace sim

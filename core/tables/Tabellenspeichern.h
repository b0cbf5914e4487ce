#pragma once
// Saving a table under a name chosen in the table save dialog: the extension decides the format.

#include <string>

namespace sim {

class TStringGridExt;

// The dialog's filter entries: 1 "EXCEL-Tabelle (*.xls)", 2 "CSV-Datei (*.csv)".
// A name without extension gets ".xls" (entry 1) or ".csv" (entry 2).
std::string TabellenDateiname(const std::string& name, int filterEintrag);

// Raises EFehler name + " muss die Erweiterung .xls oder .csv haben" for a name TabelleSpeichern refuses.
void TabellenEndungPruefen(const std::string& datei);

// Saves by extension (".xls"/".XLS" as workbook, ".csv"/".CSV" as CSV); any other raises EFehler
// name + " muss die Erweiterung .xls oder .csv haben" and nothing is saved.
void TabelleSpeichern(TStringGridExt& gitter, const std::string& datei);

} // namespace sim

#pragma once
// Saving a table under a name chosen in the table save dialog: the extension decides the format.

#include <string>

namespace sim {

class TStringGridExt;

// The dialog's filter entries: 1 "EXCEL-Tabelle (*.xls)", 2 "CSV-Datei (*.csv)",
// 3 "EXCEL-Arbeitsmappe (*.xlsx)". A name without extension gets the entry's extension.
std::string TabellenDateiname(const std::string& name, int filterEintrag);

// Raises EFehler name + " muss die Erweiterung .xls, .xlsx oder .csv haben" for a name
// TabelleSpeichern refuses.
void TabellenEndungPruefen(const std::string& datei);

// Saves by extension (".xls"/".XLS" as Excel 8.0 workbook, ".xlsx"/".XLSX" as Excel 2007+
// workbook, ".csv"/".CSV" as CSV); any other raises the message of TabellenEndungPruefen and
// nothing is saved.
void TabelleSpeichern(TStringGridExt& gitter, const std::string& datei);

} // namespace sim

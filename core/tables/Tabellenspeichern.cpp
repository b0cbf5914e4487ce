#include "tables/Tabellenspeichern.h"

#include "base/Fehler.h"
#include "tables/CsvDatei.h"
#include "tables/ExcelDatei.h"
#include "tables/XlsxDatei.h"

#include <filesystem>

namespace sim {

std::string TabellenDateiname(const std::string& name, int filterEintrag)
{
    if (std::filesystem::path(name).has_extension()) return name;
    return name + (filterEintrag == 2 ? ".csv" : filterEintrag == 3 ? ".xlsx" : ".xls");
}

void TabelleSpeichern(TStringGridExt& gitter, const std::string& datei)
{
    const std::string endung = std::filesystem::path(datei).extension().string();
    if (endung == ".xls" || endung == ".XLS")
        SaveToExcelFile(gitter, datei);
    else if (endung == ".xlsx" || endung == ".XLSX")
        SaveToXlsxFile(gitter, datei);
    else if (endung == ".csv" || endung == ".CSV")
        SaveToCSVFile(gitter, datei);
    else
        throw EFehler(datei + " muss die Erweiterung .xls, .xlsx oder .csv haben");
}

} // namespace sim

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

namespace {

bool IstExcel(const std::string& endung) { return endung == ".xls" || endung == ".XLS"; }
bool IstXlsx(const std::string& endung) { return endung == ".xlsx" || endung == ".XLSX"; }
bool IstCsv(const std::string& endung) { return endung == ".csv" || endung == ".CSV"; }

} // namespace

void TabellenEndungPruefen(const std::string& datei)
{
    const std::string endung = std::filesystem::path(datei).extension().string();
    if (!IstExcel(endung) && !IstXlsx(endung) && !IstCsv(endung))
        throw EFehler(datei + " muss die Erweiterung .xls, .xlsx oder .csv haben");
}

void TabelleSpeichern(TStringGridExt& gitter, const std::string& datei)
{
    TabellenEndungPruefen(datei);
    const std::string endung = std::filesystem::path(datei).extension().string();
    if (IstExcel(endung))
        SaveToExcelFile(gitter, datei);
    else if (IstXlsx(endung))
        SaveToXlsxFile(gitter, datei);
    else
        SaveToCSVFile(gitter, datei);
}

} // namespace sim

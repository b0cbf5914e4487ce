#include "tables/Datenbank.h"

#include "base/Fehler.h"
#include "output/StringGridExt.h"
#include "tables/Biff8Leser.h"
#include "tables/ExcelDatei.h"
#include "tables/XlsxDatei.h"

#include "tables/Fremdleser.h"
#include "tables/Tabellengroesse.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace sim {

namespace {

enum class TArt { Keine, Excel, Xlsx, Access };

TArt ArtVon(const std::string& datei)
{
    const std::string endung = std::filesystem::path(datei).extension().string();
    if (endung == ".xls" || endung == ".XLS") return TArt::Excel;
    if (endung == ".xlsx" || endung == ".XLSX") return TArt::Xlsx;
    if (endung == ".mdb" || endung == ".MDB") return TArt::Access;
    return TArt::Keine;
}

[[noreturn]] void Verbindungsfehler() { throw EFehler("Verbindung fehlgeschlagen"); }
[[noreturn]] void Lesefehler(const std::string& tabelle) { throw EFehler("Tabelle " + tabelle + " nicht lesbar"); }

// --- workbooks ---

std::vector<std::string> ExcelBlaetter(const std::string& datei)
{
    try {
        const std::string strom = ExcelStromLesen(datei);
        return TBiff8Mappe(strom).Blattnamen();
    } catch (const EFehler&) {
        Verbindungsfehler();
    }
}

std::vector<std::vector<std::string>> ExcelLesen(const std::string& datei, const std::string& tabelle)
{
    std::string strom;
    std::optional<TBiff8Mappe> mappe;
    try {
        strom = ExcelStromLesen(datei);
        mappe.emplace(strom);
    } catch (const EFehler&) {
        Lesefehler(tabelle);
    }
    return mappe->Blatt(tabelle);
}

std::vector<std::string> XlsxBlaetter(const std::string& datei)
{
    try {
        return XlsxBlattnamen(datei);
    } catch (const EFehler&) {
        Verbindungsfehler();
    }
}

} // namespace

bool IstDatenbankDatei(const std::string& datei) { return ArtVon(datei) != TArt::Keine; }

// Workbooks are read by our own readers in the program (they are fuzzed); databases by a library
// of others, in the reading child process.
std::vector<std::string> TabellenNamen(const std::string& datei)
{
    switch (ArtVon(datei)) {
    case TArt::Excel: return ExcelBlaetter(datei);
    case TArt::Xlsx: return XlsxBlaetter(datei);
    case TArt::Access: return FremdeTabellenNamen(datei);
    case TArt::Keine: break;
    }
    return {};
}

std::vector<std::vector<std::string>> TabelleLesen(const std::string& datei, const std::string& tabelle)
{
    switch (ArtVon(datei)) {
    case TArt::Excel: return ExcelLesen(datei, tabelle);
    case TArt::Xlsx: return XlsxBlattLesen(datei, tabelle);
    case TArt::Access: return FremdeTabelleLesen(datei, tabelle);
    case TArt::Keine: break;
    }
    Lesefehler(tabelle);
}

void FetchADOData(TStringGridExt& gitter, const std::string& datei, const std::string& tabelle)
{
    SaetzeEintragen(gitter, TabelleLesen(datei, tabelle), tabelle);
}

void SaetzeEintragen(TStringGridExt& gitter, const std::vector<std::vector<std::string>>& saetze, const std::string& tabelle)
{
    std::size_t felder = 0;
    for (const auto& satz : saetze) felder = std::max(felder, satz.size());
    ZellenPruefen(tabelle, saetze.size(), felder);

    TStringGridExt::TSammeln sammeln(gitter);
    gitter.Clear();
    if (static_cast<int>(felder) > gitter.GetColCountExt()) gitter.SetColCountExt(static_cast<int>(felder));
    if (static_cast<int>(saetze.size()) > gitter.GetRowCountExt()) gitter.SetRowCountExt(static_cast<int>(saetze.size()));
    for (std::size_t i = 0; i < saetze.size(); ++i)
        for (std::size_t j = 0; j < saetze[i].size(); ++j) gitter.SetZelle(static_cast<int>(j), static_cast<int>(i), saetze[i][j]);
}

void LoadFromADOFile(TStringGridExt& gitter, const std::string& datei, std::vector<std::string>& tabellen)
{
    if (!IstDatenbankDatei(datei)) return;
    tabellen = TabellenNamen(datei);
    TStringGridExt::TSammeln sammeln(gitter);
    if (!tabellen.empty()) FetchADOData(gitter, datei, tabellen.front());
    gitter.Select(0, 0, 0, 0);
    gitter.AutoSize();
    gitter.Geaendert = false;
}

} // namespace sim

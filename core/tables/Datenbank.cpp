#include "tables/Datenbank.h"

#include "base/Fehler.h"
#include "output/StringGridExt.h"
#include "tables/Fremdleser.h"
#include "tables/Tabellengroesse.h"

#include <algorithm>

namespace sim {

bool IstDatenbankDatei(const std::string& datei) { return FremdformatVon(datei) != TFremdformat::Keines; }

// Both formats are read by libraries of others, in the reading child process. (A reader of our
// own, fuzzed, would read in the program instead.)
std::vector<std::string> TabellenNamen(const std::string& datei)
{
    if (!IstDatenbankDatei(datei)) return {};
    return FremdeTabellenNamen(datei);
}

std::vector<std::vector<std::string>> TabelleLesen(const std::string& datei, const std::string& tabelle)
{
    if (!IstDatenbankDatei(datei)) throw EFehler("Tabelle " + tabelle + " nicht lesbar");
    return FremdeTabelleLesen(datei, tabelle);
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

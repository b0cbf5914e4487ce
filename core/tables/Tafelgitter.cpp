#include "tables/Tafelgitter.h"

#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "output/StringGridExt.h"
#include "tables/CsvDatei.h"
#include "tables/Datenbank.h"

#include <algorithm>

namespace sim {

namespace {

bool IstKlammer(const std::string& text) { return text == "[" || text == "]"; }

bool EndetAuf(const std::string& datei, const char* klein, const char* gross)
{
    const std::size_t punkt = datei.rfind('.');
    if (punkt == std::string::npos) return false;
    const std::string endung = datei.substr(punkt);
    return endung == klein || endung == gross;
}

} // namespace

void TafelInsGitter(TStringGridExt& gitter, const TTafelzeilen& zeilen)
{
    TStringGridExt::TSammeln sammeln(gitter);
    gitter.SetColCount(TafelSpalten);
    gitter.SetRowCount(std::max<int>(1, static_cast<int>(zeilen.size())));
    gitter.Clear();
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (int c = 0; c < TafelSpalten; ++c) gitter.SetCells(c, static_cast<int>(r), zeilen[r][static_cast<std::size_t>(c)]);
}

TTafelzeilen TafelAusGitter(const TStringGridExt& gitter)
{
    TTafelzeilen zeilen(static_cast<std::size_t>(gitter.RowCount()));
    for (int r = 0; r < gitter.RowCount(); ++r)
        for (int c = 0; c < TafelSpalten && c < gitter.ColCount(); ++c) zeilen[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = gitter.Cells(c, r);
    return zeilen;
}

void TafelZelleBearbeitet(TStringGridExt& gitter, int spalte, int zeile)
{
    const int letzte = gitter.RowCount() - 1;
    if (spalte < 0 || spalte >= TafelSpalten || zeile < 0 || zeile > letzte) return;
    TStringGridExt::TSammeln sammeln(gitter);
    if (spalte != 4) {
        const std::string text = gitter.Cells(spalte, zeile);
        long double zahl = 0;
        const bool klammer = spalte == 0 || spalte == 3;
        const bool gilt = klammer ? IstKlammer(text) : text.empty() || TextAlsZahl(text, zahl);
        // The neighbour sharing this bound; the first and last rows have none on their outer side.
        const int nachbarSpalte = 3 - spalte;
        const int nachbarZeile = spalte <= 1 ? zeile - 1 : zeile + 1;
        const bool nachbar = nachbarZeile >= 0 && nachbarZeile <= letzte;
        if (!gilt) gitter.SetCells(spalte, zeile, "?");
        if (nachbar) gitter.SetCells(nachbarSpalte, nachbarZeile, gilt ? text : "?");
    }
    gitter.SetCells(1, 0, "-oo");
    gitter.SetCells(2, letzte, "oo");
}

void TafelZeilenzahlAendern(TStringGridExt& gitter, const std::string& text)
{
    std::int32_t n = 0;
    if (!TextAlsGanzzahl(text, n) || n < 1 || n > MaxTafelzeilen)
        throw EFehler("Die Anzahl der Intervalle muss zwischen 1 und " + std::to_string(MaxTafelzeilen) + " liegen.");
    TStringGridExt::TSammeln sammeln(gitter);
    TTafelzeile letzte;
    for (int c = 0; c < TafelSpalten; ++c) letzte[static_cast<std::size_t>(c)] = gitter.Cells(c, gitter.RowCount() - 1);
    gitter.SetRowCount(n);
    for (int c = 0; c < TafelSpalten; ++c) gitter.SetCells(c, n - 1, letzte[static_cast<std::size_t>(c)]);
    gitter.SetCells(2, n - 1, "oo");
    gitter.SetCells(3, n - 1, "[");
    gitter.SetCells(1, 0, "-oo"); // as after any edit: the first interval starts at -oo
}

std::vector<std::array<std::string, 2>> StuetzstellenZeilen(const TStringGridExt& gitter)
{
    std::vector<std::array<std::string, 2>> zeilen;
    for (int r = 0; r < gitter.RowCount(); ++r) zeilen.push_back({gitter.Cells(0, r), gitter.Cells(1, r)});
    return zeilen;
}

bool GitterdateiLaden(TStringGridExt& ziel, const std::string& datei, int spalten, int mindestZeilen)
{
    TStringGridExt gelesen(spalten, 1);
    if (IstDatenbankDatei(datei)) {
        std::vector<std::string> tabellen;
        LoadFromADOFile(gelesen, datei, tabellen);
    } else if (EndetAuf(datei, ".csv", ".CSV")) {
        LoadFromCSVFile(gelesen, datei);
    } else {
        return false;
    }
    TStringGridExt::TSammeln sammeln(ziel);
    ziel.SetColCount(spalten);
    ziel.SetRowCount(std::max(mindestZeilen, gelesen.RowCount()));
    ziel.Clear();
    for (int r = 0; r < gelesen.RowCount(); ++r)
        for (int c = 0; c < spalten && c < gelesen.ColCount(); ++c) ziel.SetCells(c, r, gelesen.Cells(c, r));
    ziel.Geaendert = false;
    return true;
}

} // namespace sim

#include "tables/CsvDatei.h"

#include "base/Fehler.h"
#include "output/StringGridExt.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace sim {

namespace {

std::vector<std::string> Felder(const std::string& zeile)
{
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = zeile.find(';', anfang);
        if (ende == std::string::npos) {
            if (anfang < zeile.size() || felder.empty()) felder.push_back(zeile.substr(anfang));
            return felder;
        }
        felder.push_back(zeile.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}

} // namespace

void SaveToCSVFile(TStringGridExt& gitter, const std::string& datei)
{
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    if (!aus) throw EFehler("Datei " + datei + " kann nicht erstellt werden.");
    for (int r = 0; r < gitter.GetRowCountExt(); ++r) {
        std::string zeile;
        for (int c = 0; c < gitter.GetColCountExt(); ++c) {
            if (c > 0) zeile += ';';
            zeile += gitter.GetZelle(c, r);
        }
        aus << zeile << "\r\n";
    }
    aus.close();
    if (!aus) throw EFehler("Fehler beim Schreiben der Datei " + datei);
    gitter.Geaendert = false;
}

void LoadFromCSVFile(TStringGridExt& gitter, const std::string& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw EFehler("Datei " + datei + " kann nicht geöffnet werden.");
    std::vector<std::vector<std::string>> zeilen;
    std::size_t breite = 0;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        zeilen.push_back(Felder(zeile));
        breite = std::max(breite, zeilen.back().size());
    }

    TStringGridExt::TSammeln sammeln(gitter);
    gitter.Clear();
    if (static_cast<int>(breite) > gitter.GetColCountExt()) gitter.SetColCountExt(static_cast<int>(breite));
    if (static_cast<int>(zeilen.size()) > gitter.GetRowCountExt()) gitter.SetRowCountExt(static_cast<int>(zeilen.size()));
    for (std::size_t r = 0; r < zeilen.size(); ++r)
        for (std::size_t c = 0; c < zeilen[r].size(); ++c) gitter.SetZelle(static_cast<int>(c), static_cast<int>(r), zeilen[r][c]);
    gitter.Geaendert = false;
    gitter.AutoSize();
}

} // namespace sim

#include "tables/CsvDatei.h"

#include "base/Exportziel.h"
#include "base/Fehler.h"
#include "base/Zeichensatz.h"
#include "output/StringGridExt.h"

#include <algorithm>
#include <fstream>
#include <sstream>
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

constexpr std::string_view Bom = "\xEF\xBB\xBF";

} // namespace

std::string CsvText(std::string_view bytes)
{
    if (bytes.substr(0, Bom.size()) == Bom) bytes.remove_prefix(Bom.size());
    return GueltigesUtf8(bytes) ? std::string(bytes) : Windows1252AlsUtf8(bytes);
}

std::string CsvBytes(std::string_view text)
{
    std::string bytes;
    if (Utf8AlsWindows1252(text, bytes)) return bytes;
    return std::string(Bom) + std::string(text);
}

void SaveToCSVFile(TStringGridExt& gitter, const std::string& datei)
{
    ExportzielPruefen(datei);
    std::string text;
    for (int r = 0; r < gitter.GetRowCountExt(); ++r) {
        for (int c = 0; c < gitter.GetColCountExt(); ++c) {
            if (c > 0) text += ';';
            text += gitter.GetZelle(c, r);
        }
        text += "\r\n";
    }
    std::ofstream aus(datei, std::ios::binary | std::ios::trunc);
    if (!aus) throw EFehler("Datei " + datei + " kann nicht erstellt werden.");
    aus << CsvBytes(text);
    aus.close();
    if (!aus) throw EFehler("Fehler beim Schreiben der Datei " + datei);
    gitter.Geaendert = false;
}

void LoadFromCSVFile(TStringGridExt& gitter, const std::string& datei)
{
    std::ifstream ein(datei, std::ios::binary);
    if (!ein) throw EFehler("Datei " + datei + " kann nicht geöffnet werden.");
    std::ostringstream bytes;
    bytes << ein.rdbuf();
    std::istringstream text(CsvText(bytes.str()));
    std::vector<std::vector<std::string>> zeilen;
    std::size_t breite = 0;
    for (std::string zeile; std::getline(text, zeile);) {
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

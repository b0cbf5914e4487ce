#include "tables/CsvDatei.h"

#include "base/Dateiersatz.h"
#include "base/Exportziel.h"
#include "base/Fehler.h"
#include "base/Zeichensatz.h"
#include "tables/Tabellengroesse.h"
#include "output/StringGridExt.h"

#include <algorithm>
#include <vector>

namespace sim {

namespace {

// The fields of a line; an empty field after a final ";" does not count.
std::vector<std::string> Felder(std::string_view zeile)
{
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (;;) {
        const std::size_t ende = zeile.find(';', anfang);
        if (ende == std::string_view::npos) {
            if (anfang < zeile.size() || felder.empty()) felder.emplace_back(zeile.substr(anfang));
            return felder;
        }
        felder.emplace_back(zeile.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
}

std::size_t Feldzahl(std::string_view zeile)
{
    const std::size_t trenner = static_cast<std::size_t>(std::count(zeile.begin(), zeile.end(), ';'));
    return zeile.empty() || zeile.back() != ';' ? trenner + 1 : std::max<std::size_t>(trenner, 1);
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
    // Replaced in one rename: an existing file stays whole until the new one is.
    SicherSchreiben(datei, CsvBytes(text), {});
    gitter.Geaendert = false;
}

void LoadFromCSVFile(TStringGridExt& gitter, const std::string& datei)
{
    // A regular file of bounded size: a device or a FIFO would be read for ever.
    CsvEinlesen(gitter, DateiLesen(datei), datei);
}

void CsvEinlesen(TStringGridExt& gitter, std::string_view bytes, const std::string& name)
{
    const std::string text = CsvText(bytes);
    const std::string_view inhalt = text;
    // The lines without their line ends (a CR before the LF goes too).
    std::vector<std::string_view> zeilen;
    for (std::size_t anfang = 0; anfang < inhalt.size();) {
        const std::size_t lf = inhalt.find('\n', anfang);
        const std::size_t ende = lf == std::string_view::npos ? inhalt.size() : lf;
        std::string_view zeile = inhalt.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
        zeilen.push_back(zeile);
        anfang = ende + 1;
    }
    // First the size, as a grid of it would take; the cells only when it is within bounds.
    std::size_t breite = 0;
    for (std::string_view zeile : zeilen) breite = std::max(breite, Feldzahl(zeile));
    ZellenPruefen(name, zeilen.size(), breite);

    TStringGridExt::TSammeln sammeln(gitter);
    gitter.Clear();
    if (static_cast<int>(breite) > gitter.GetColCountExt()) gitter.SetColCountExt(static_cast<int>(breite));
    if (static_cast<int>(zeilen.size()) > gitter.GetRowCountExt()) gitter.SetRowCountExt(static_cast<int>(zeilen.size()));
    for (std::size_t r = 0; r < zeilen.size(); ++r) {
        const std::vector<std::string> felder = Felder(zeilen[r]);
        for (std::size_t c = 0; c < felder.size(); ++c) gitter.SetZelle(static_cast<int>(c), static_cast<int>(r), felder[c]);
    }
    gitter.Geaendert = false;
    gitter.AutoSize();
}

} // namespace sim

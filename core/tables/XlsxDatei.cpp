#include "tables/XlsxDatei.h"

#include "base/Exportziel.h"
#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "output/StringGridExt.h"
#include "tables/XlsxLeser.h"
#include "tables/ZipArchiv.h"

#include <xlsxwriter.h>

#include <cfloat>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <system_error>
#include <unistd.h>

namespace sim {

namespace {

constexpr std::size_t MaxZeichen = 32767;   // per cell, in the format

// The first `n` characters of a UTF-8 text.
std::string Vorne(const std::string& text, std::size_t n)
{
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && zeichen++ == n) return text.substr(0, i);
    return text;
}

// A cell text that is a number in the program's notation and fits a spreadsheet number.
bool AlsZahl(const std::string& text, double& wert)
{
    long double v = 0;
    if (!TextAlsZahl(text, v) || !std::isfinite(v) || std::fabs(v) > DBL_MAX) return false;
    wert = static_cast<double>(v);
    return true;
}

// The decimals of a number written in fixed notation ("10.00": 2), so that a spreadsheet shows it
// as the table did; 0 for any other notation.
int Nachkommastellen(const std::string& text)
{
    const std::size_t punkt = text.find('.');
    if (punkt == std::string::npos || text.find_first_of("eE") != std::string::npos) return 0;
    std::size_t ende = text.find_last_not_of(' ');
    return static_cast<int>(std::min<std::size_t>(ende - punkt, 15));
}

TXlsxMappe Mappe(const TZipArchiv& archiv)
{
    return TXlsxMappe([&archiv](const std::string& teil) { return archiv.Teil(teil); });
}

} // namespace

void SaveToXlsxFile(TStringGridExt& gitter, const std::string& datei)
{
    namespace fs = std::filesystem;
    ExportzielPruefen(datei);
    if (gitter.GetRowCountExt() > LXW_ROW_MAX || gitter.GetColCountExt() > LXW_COL_MAX)
        throw EFehler("Die Tabelle ist für eine EXCEL-Datei zu groß (höchstens 1048576 Zeilen und 16384 Spalten)");
    // A link to a file is written through: its target is replaced, the link stays.
    std::error_code fehler;
    const std::string ziel = fs::is_symlink(datei, fehler) ? fs::canonical(datei, fehler).string() : datei;
    const std::string vorlaeufig = ziel + ".~" + std::to_string(::getpid());

    lxw_workbook* mappe = workbook_new(vorlaeufig.c_str());
    lxw_worksheet* blatt = mappe ? workbook_add_worksheet(mappe, "Tabelle1") : nullptr;
    bool ok = blatt != nullptr;
    std::map<int, lxw_format*> formate;   // by decimals: "0.00" for 2
    const auto format = [&](int stellen) -> lxw_format* {
        if (stellen == 0) return nullptr;
        lxw_format*& f = formate[stellen];
        if (!f) {
            f = workbook_add_format(mappe);
            format_set_num_format(f, ("0." + std::string(static_cast<std::size_t>(stellen), '0')).c_str());
        }
        return f;
    };
    for (int r = 0; ok && r < gitter.GetRowCountExt(); ++r)
        for (int c = 0; ok && c < gitter.GetColCountExt(); ++c) {
            const std::string text = gitter.GetZelle(c, r);
            if (text.empty()) continue;
            double wert = 0;
            const auto zeile = static_cast<lxw_row_t>(r);
            const auto spalte = static_cast<lxw_col_t>(c);
            ok = (AlsZahl(text, wert) ? worksheet_write_number(blatt, zeile, spalte, wert, format(Nachkommastellen(text)))
                                      : worksheet_write_string(blatt, zeile, spalte, Vorne(text, MaxZeichen).c_str(), nullptr)) ==
                 LXW_NO_ERROR;
        }
    // Closing writes the file (and frees the workbook), also after a failure.
    ok = mappe && workbook_close(mappe) == LXW_NO_ERROR && ok;
    if (ok) fs::rename(vorlaeufig, ziel, fehler);
    if (!ok || fehler) {
        fs::remove(vorlaeufig, fehler);
        throw EFehler("Die Datei " + datei + " kann nicht geschrieben werden");
    }
    gitter.Geaendert = false;
}

std::vector<std::string> XlsxBlattnamen(const std::string& datei)
{
    const TZipArchiv archiv = TZipArchiv::AusDatei(datei);
    return Mappe(archiv).Blattnamen();
}

TTabellenzeilen XlsxBlattLesen(const std::string& datei, const std::string& blatt)
{
    std::optional<TZipArchiv> archiv;
    std::optional<TXlsxMappe> mappe;
    try {
        archiv.emplace(TZipArchiv::AusDatei(datei));
        mappe.emplace(Mappe(*archiv));
    } catch (const EFehler&) {
        throw EFehler("Tabelle " + blatt + " nicht lesbar");
    }
    return mappe->Blatt(blatt);
}

} // namespace sim

#include "tables/ExcelDatei.h"

#include "base/Dateiersatz.h"
#include "base/Fehler.h"
#include "base/Meldungstexte.h"
#include "output/StringGridExt.h"
#include "tables/Biff8.h"

#include <gsf/gsf-infile.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace sim {

namespace {

void GsfStarten()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] { gsf_init(); });
}

// The compound document with the one stream "Workbook".
void Schreiben(const std::string& datei, const std::string& strom)
{
    GsfStarten();
    GError* fehler = nullptr;
    GsfOutput* ausgabe = gsf_output_stdio_new(datei.c_str(), &fehler);
    if (!ausgabe) {
        std::string grund = fehler ? fehler->message : "";
        if (fehler) g_error_free(fehler);
        throw EFehler("Datei " + datei + " kann nicht erstellt werden. " + grund);
    }
    GsfOutfile* ole = gsf_outfile_msole_new(ausgabe);
    g_object_unref(ausgabe);
    GsfOutput* buch = gsf_outfile_new_child(ole, "Workbook", FALSE);
    const bool ok = gsf_output_write(buch, strom.size(), reinterpret_cast<const guint8*>(strom.data()));
    const bool zu = gsf_output_close(buch);
    g_object_unref(buch);
    const bool olezu = gsf_output_close(GSF_OUTPUT(ole));
    g_object_unref(ole);
    if (!ok || !zu || !olezu) throw EFehler("Fehler beim Schreiben der Datei " + datei);
}

} // namespace

std::string ExcelSicherungsname(const std::string& datei)
{
    return std::filesystem::path(datei).replace_extension(".~xls").string();
}

void SaveToExcelFile(TStringGridExt& gitter, const std::string& datei)
{
    TSubGrid zellen(gitter.GetColCountExt(), gitter.GetRowCountExt());
    for (int c = 0; c < zellen.Spalten(); ++c)
        for (int r = 0; r < zellen.Zeilen(); ++r) {
            std::string text = gitter.GetZelle(c, r);
            zellen(c, r) = text.empty() ? " " : text;
        }
    const std::string strom = Biff8Arbeitsmappe("Tabelle1", zellen);

    // The old file keeps its content under the backup name as a second name; the new one, written
    // to a temporary file, then takes the name in one rename: the name is never without a file.
    std::error_code egal;
    if (std::filesystem::exists(datei, egal))
        if (const int fehler = SicherungAnlegen(datei, ExcelSicherungsname(datei)); fehler != 0)
            throw EFehler("Sicherungskopie von " + datei + " nicht möglich: " + Systemmeldung(fehler));
    Schreiben(datei, strom);
    gitter.Geaendert = false;
}

} // namespace sim

#include "tables/ExcelDatei.h"

#include "base/Dateiersatz.h"
#include "base/Exportziel.h"
#include "base/Fehler.h"
#include "base/Meldungstexte.h"
#include "output/StringGridExt.h"
#include "tables/Biff8.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-input-stdio.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

#include <cstring>
#include <filesystem>
#include <mutex>
#include <strings.h>
#include <system_error>

namespace sim {

namespace {

void GsfStarten()
{
    static std::once_flag einmal;
    std::call_once(einmal, [] {
        gsf_init();
        // A damaged container is reported by the reader's own message; the library's notes on
        // it would only fill the terminal.
        for (const char* bereich : {"libgsf", "libgsf:msole"})
            g_log_set_handler(bereich, static_cast<GLogLevelFlags>(G_LOG_LEVEL_WARNING | G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO),
                              [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
    });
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

// Frees a GObject of libgsf at the end of a scope.
template <class T>
struct TGsf {
    T* p = nullptr;
    ~TGsf()
    {
        if (p) g_object_unref(p);
    }
};

// The stream "Workbook" of a compound document (named in any case, as some writers do).
std::string Arbeitsmappenstrom(GsfInput* eingabe)
{
    GError* fehler = nullptr;
    TGsf<GsfInfile> ole{gsf_infile_msole_new(eingabe, &fehler)};
    if (fehler) g_error_free(fehler);
    if (!ole.p) throw EFehler("keine EXCEL-Datei");
    TGsf<GsfInput> strom;
    for (int i = 0; i < gsf_infile_num_children(ole.p) && !strom.p; ++i) {
        const char* name = gsf_infile_name_by_index(ole.p, i);
        if (name && strcasecmp(name, "Workbook") == 0) strom.p = gsf_infile_child_by_index(ole.p, i);
    }
    if (!strom.p) throw EFehler("keine EXCEL-Arbeitsmappe (Excel 97 oder neuer)");
    const gsf_off_t groesse = gsf_input_size(strom.p);
    if (groesse < 0 || groesse > static_cast<gsf_off_t>(MaxStromgroesse)) throw EFehler("die EXCEL-Arbeitsmappe ist zu groß");
    std::string bytes(static_cast<std::size_t>(groesse), '\0');
    if (groesse > 0 && !gsf_input_read(strom.p, bytes.size(), reinterpret_cast<guint8*>(bytes.data())))
        throw EFehler("die EXCEL-Arbeitsmappe ist nicht lesbar");
    return bytes;
}

} // namespace

std::string ExcelStromLesen(const std::string& datei)
{
    // Read whole first: only a regular file of bounded size (a FIFO would block for ever).
    return ExcelStromAusBytes(DateiLesen(datei));
}

std::string ExcelStromAusBytes(std::string_view bytes)
{
    GsfStarten();
    TGsf<GsfInput> eingabe{gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.data()), static_cast<gsf_off_t>(bytes.size()), FALSE)};
    if (!eingabe.p) throw EFehler("keine EXCEL-Datei");
    return Arbeitsmappenstrom(eingabe.p);
}

std::string ExcelSicherungsname(const std::string& datei)
{
    return std::filesystem::path(datei).replace_extension(".~xls").string();
}

void SaveToExcelFile(TStringGridExt& gitter, const std::string& datei)
{
    ExportzielPruefen(datei);   // before the backup: a folder must not be renamed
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

// Fuzz target: arbitrary bytes as a model file. The reader gives a model or raises EFehler, never
// crashes or hangs; a model it accepted is written again, and that text reads back without a crash.

#include "Blocktypen.h"
#include "base/Fehler.h"
#include "model/Dokument.h"
#include "output/Grafikfenster.h"
#include "persistence/Modelldatei.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool Lesen(std::string_view text, sim::TDokument& dokument, sim::TModellUmgebung& umgebung)
{
    // The windows of a new main window, so that graph blocks find theirs.
    sim::Fensterliste(dokument.Schaltung()).EingebauteAnlegen();
    try {
        sim::ModellLesen(text, "fuzz.SML", dokument, umgebung);
        return true;
    } catch (const sim::EFehler&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    static const bool vorbereitet = (sim::AlleBlocktypenEintragen(), true);
    (void)vorbereitet;
    sim::TModellUmgebung umgebung;
    std::string text;
    {
        sim::TDokument dokument;
        if (!Lesen(std::string_view(reinterpret_cast<const char*>(daten), groesse), dokument, umgebung)) return 0;
        text = sim::ModellText(dokument, umgebung, "fuzz.SML");
    }
    sim::TDokument wieder;
    Lesen(text, wieder, umgebung);
    return 0;
}

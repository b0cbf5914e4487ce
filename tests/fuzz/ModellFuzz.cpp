// Fuzz target: arbitrary bytes as a model file. The reader gives a model or raises EFehler, never
// crashes or hangs; a model it accepted is written again, and that text reads back without a crash.

#include "Blocktypen.h"
#include "base/Fehler.h"
#include "model/Schaltung.h"
#include "output/Grafikfenster.h"
#include "persistence/Modelldatei.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

class TUmgebung : public sim::TModellUmgebung {
public:
    sim::TLaufEinstellungen Einstellungen() const override { return einstellungen; }
    void EinstellungenSetzen(const sim::TLaufEinstellungen& e) override { einstellungen = e; }
    sim::TLaufEinstellungen einstellungen;
};

bool Lesen(std::string_view text, sim::TSchaltung& schaltung, TUmgebung& umgebung)
{
    try {
        sim::ModellLesen(text, "fuzz.SML", schaltung, umgebung);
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
    sim::Fensterliste().Leeren();
    sim::Fensterliste().EingebauteAnlegen();

    TUmgebung umgebung;
    std::string text;
    {
        sim::TSchaltung schaltung;
        if (!Lesen(std::string_view(reinterpret_cast<const char*>(daten), groesse), schaltung, umgebung)) return 0;
        text = sim::ModellText(schaltung, umgebung, "fuzz.SML");
    }
    sim::Fensterliste().Leeren();
    sim::Fensterliste().EingebauteAnlegen();
    sim::TSchaltung wieder;
    Lesen(text, wieder, umgebung);
    return 0;
}

// Fuzz target: arbitrary bytes as a model file. The reader gives a model or raises EFehler, never
// crashes or hangs; a model it accepted is initialised and run for a few steps (a run may fail
// with EFehler, as a model may), is written again, and that text reads back without a crash.

#include "Blocktypen.h"
#include "Stapellauf.h"
#include "base/Fehler.h"
#include "model/Dokument.h"
#include "model/Simulationslauf.h"
#include "output/Grafikfenster.h"
#include "persistence/Modelldatei.h"

#include <chrono>
#include <cstdint>
#include <sstream>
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

// A run without windows that ends, like Abbrechen, after a few steps or a tenth of a second of
// message checks (every 100 steps, and every 100 statements and iterations of a Pascal program).
class TKurzerLauf : public sim::TOhneFenster {
public:
    TKurzerLauf(std::ostream& meldungen, sim::TLaufzustand& lauf) : TOhneFenster(meldungen), lauf_(lauf) {}
    void NachTakt() override
    {
        if (++schritte_ >= 20) lauf_.Abbruch = true;
    }
    void NachrichtenVerarbeiten() override
    {
        if (++pruefungen_ >= 2000 || std::chrono::steady_clock::now() - start_ > std::chrono::milliseconds(100)) lauf_.Abbruch = true;
    }

private:
    sim::TLaufzustand& lauf_;
    int schritte_ = 0, pruefungen_ = 0;
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void Laufen(sim::TDokument& dokument)
{
    std::ostringstream meldungen;
    TKurzerLauf umgebung(meldungen, dokument.Schaltung().Lauf);
    dokument.Laufeinstellungen().Sekunden = false;
    dokument.Laufeinstellungen().Debug = false;
    sim::TSimulationslauf lauf(dokument.Schaltung(), umgebung);
    try {
        lauf.Starten();
    } catch (const sim::EFehler&) {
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
        Laufen(dokument);
    }
    sim::TDokument wieder;
    Lesen(text, wieder, umgebung);
    return 0;
}

#include "native/Aufrufe.h"

#include "blocks/Tafel.h"
#include "expressions/Konstantentabelle.h"
#include "model/Element.h"
#include "native/Programm.h"

#include <algorithm>

namespace sim::nativ {

void TLaufdaten::KonstantenBinden()
{
    std::vector<long double>& werte = Tabelle->KonstantenWerte;
    if (werte.size() >= Mindestens && !werte.empty()) {
        Konstanten = werte.data();
        return;
    }
    ersatz_.assign(std::max<std::size_t>(Mindestens, 1), 0.0L);
    std::copy(werte.begin(), werte.end(), ersatz_.begin());
    Konstanten = ersatz_.data();
}

namespace {

template <class F>
void Versuchen(TLaufdaten* daten, F&& aktion)
{
    try {
        aktion();
    } catch (...) {
        daten->Ausnahme = std::current_exception();
        daten->Fehler = 1;
    }
    if (Verdrahtungsstand != daten->Verdrahtung) daten->Anhalten = 1;
    daten->KonstantenBinden();
}

} // namespace

long double NativGetA(TLaufdaten* daten, TBauElement* block)
{
    long double wert = 0;
    Versuchen(daten, [&] { wert = block->GetA(); });
    return wert;
}

void NativAufruf(TLaufdaten* daten, TBauElement* block, std::uint32_t art)
{
    Versuchen(daten, [&] {
        if (art == AufrufUp) block->up();
        else if (art == AufrufDown) block->down();
        else static_cast<TAusgabeElement*>(block)->Clock();
    });
}

void NativVergessen(TLaufdaten* daten, std::uint32_t liste)
{
    if (Verdrahtungsstand != daten->Verdrahtung) {
        // The lists are those of the old wiring: nothing remembered counts.
        WerteGeaendert();
        return;
    }
    AbhaengigeVergessen((*daten->Vergessenslisten)[liste]);
}

long double NativTafelwert(const void* tafel, long double x) { return static_cast<const TTafel*>(tafel)->Wert(x); }

} // namespace sim::nativ

#include "native/Nativuebersetzer.h"

#include "model/Schaltung.h"
#include "native/Gccjit.h"
#include "native/Programmbau.h"
#include "native/Uebersetzer.h"

namespace sim::nativ {

namespace {

class TNativerLauf : public TUebersetzterLauf {
public:
    TNativerLauf(TSchaltung& schaltung, TLaufdaten& daten, std::shared_ptr<TUebersetzung> code, TAnnahmen annahmen)
        : schaltung_(schaltung), daten_(daten), code_(std::move(code)), annahmen_(std::move(annahmen))
    {
    }

    bool Gilt() const override { return annahmen_.Gelten(schaltung_); }

    long long Schritte(long long n) override
    {
        TLaufdaten& d = daten_;
        d.Fehler = 0;
        d.Anhalten = 0;
        d.Ausnahme = nullptr;
        d.Vergessenslisten = &code_->Programm().Vergessenslisten;
        d.KonstantenBinden(); // a slider may have moved since the last batch
        const long long gelaufen = code_->Schritte(n);
        // Without calls nothing remembered a value in the steps, and each began by raising Wertstand.
        if (!code_->Programm().Aufrufe) WerteGeaendert();
        if (d.Fehler != 0) std::rethrow_exception(d.Ausnahme);
        return gelaufen;
    }

private:
    TSchaltung& schaltung_;
    TLaufdaten& daten_;
    std::shared_ptr<TUebersetzung> code_;
    TAnnahmen annahmen_;
};

} // namespace

TNativuebersetzer::~TNativuebersetzer() = default;

bool TNativuebersetzer::Verfuegbar() { return Gccjit() != nullptr; }

bool TNativuebersetzer::Lohnt(long long schritte, long long bloecke)
{
    // 10 ns · steps · blocks > 20 ms + 0.25 ms · blocks, in units of 10 ns (no overflow: the
    // steps are at most 2^31, the blocks far fewer than 2^31).
    return static_cast<double>(schritte) * static_cast<double>(bloecke) > 2e6 + 25e3 * static_cast<double>(bloecke);
}

std::unique_ptr<TUebersetzterLauf> TNativuebersetzer::Uebersetzen(TSchaltung& schaltung, long long schritte)
{
    if (!Verfuegbar() || schaltung.Laufart() != TLaufart::Schnell) return nullptr;
    if (wann_ == TWann::WennEsLohnt && !Lohnt(schritte, schaltung.Anzahl())) return nullptr;
    daten_.Tabelle = &schaltung.Konstantentabelle;
    std::optional<TBauergebnis> bau = ProgrammBauen(schaltung, daten_);
    if (!bau) return nullptr;
    daten_.Mindestens = bau->Programm.Konstantenplaetze;
    daten_.Verdrahtung = Verdrahtungsstand;
    if (!letzte_ || !(letzte_->Programm() == bau->Programm)) {
        letzte_.reset();
        letzte_ = TUebersetzung::Erstellen(bau->Programm);
        if (!letzte_) return nullptr;
        ++uebersetzte_;
    }
    return std::make_unique<TNativerLauf>(schaltung, daten_, letzte_, std::move(bau->Annahmen));
}

} // namespace sim::nativ

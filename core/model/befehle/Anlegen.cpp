#include "model/befehle/Anlegen.h"

#include "base/Fehler.h"
#include "model/Blockfabrik.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"

namespace sim {

TAnlegen::TAnlegen(std::unique_ptr<TBauElement> block, int index)
    : gehalten_(std::move(block)), block_(gehalten_.get()), index_(index)
{
}

TAnlegen::~TAnlegen() = default;

bool TAnlegen::Ausfuehren(TDokument& dokument)
{
    if (!gehalten_) return false;
    TSchaltung& s = dokument.Schaltung();
    if (index_ < 0 || index_ > s.Anzahl()) index_ = s.Anzahl();
    sekundenVorher_ = dokument.Laufeinstellungen().Sekunden;
    if (GueltigerTyp(block_->Typ) && Elementtyp(block_->Typ).Echtzeit) dokument.Laufeinstellungen().Sekunden = true;
    s.Einfuegen(std::move(gehalten_), index_);
    return true;
}

void TAnlegen::Zuruecknehmen(TDokument& dokument)
{
    gehalten_ = dokument.Schaltung().Herausnehmen(block_);
    dokument.Laufeinstellungen().Sekunden = sekundenVorher_;
}

std::string TAnlegen::Name() const { return "Anlegen von " + block_->TypLabel.Bezeichner; }

TBauElement& BlockAnlegen(TDokument& dokument, int typ, int x, int y)
{
    auto befehl = std::make_unique<TAnlegen>(BlockErzeugen(typ, x, y, dokument.Schaltung().NeuerBezeichner(typ)));
    TBauElement& block = befehl->Block();
    if (!dokument.Ausfuehren(std::move(befehl))) throw EFehler("Während der Simulation nicht möglich.");
    return block;
}

} // namespace sim

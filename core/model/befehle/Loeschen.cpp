#include "model/befehle/Loeschen.h"

#include "model/Dokument.h"
#include "model/Elementtypen.h"

namespace sim {

namespace {

bool Nummeriert(const TBauElement& block)
{
    return GueltigerTyp(block.Typ) && Elementtyp(block.Typ).Nummer != TNummernkreis::Keiner;
}

} // namespace

TLoeschen::TLoeschen(TBauElement& block) : block_(&block) {}

TLoeschen::~TLoeschen() = default;

bool TLoeschen::Ausfuehren(TDokument& dokument)
{
    TSchaltung& s = dokument.Schaltung();
    index_ = s.IndexVon(block_);
    if (index_ < 0) return false;
    draehte_.clear();
    for (int i = 1; i <= block_->AnzahlEingaenge; ++i)
        if (const TAusgang* q = block_->Eingaenge[static_cast<std::size_t>(i)]->Quelle())
            draehte_.push_back({&q->Besitzer(), q->Nummer, block_, i});
    for (int a = 1; a <= block_->AnzahlAusgaenge; ++a)
        for (const TEingang* ziel : block_->Ausgaenge[static_cast<std::size_t>(a)]->Ziele())
            draehte_.push_back({block_, a, &ziel->Block(), ziel->Nummer});
    gehalten_ = s.Herausnehmen(block_);
    if (Nummeriert(*block_)) s.Nummerieren();
    return true;
}

void TLoeschen::Zuruecknehmen(TDokument& dokument)
{
    TSchaltung& s = dokument.Schaltung();
    s.Einfuegen(std::move(gehalten_), index_);
    // The wires were all valid before: connecting them again cannot close a loop.
    for (const TDraht& d : draehte_) d.nach->Verbinden(d.eingang, d.von->Ausgaenge[static_cast<std::size_t>(d.ausgang)].get());
    if (Nummeriert(*block_)) s.Nummerieren();
}

std::string TLoeschen::Name() const { return "Löschen von " + block_->TypLabel.Bezeichner; }

} // namespace sim

#include "model/befehle/Anschluesse.h"

namespace sim {

TEingangHinzufuegen::TEingangHinzufuegen(TBauElement& block) : block_(&block) {}

bool TEingangHinzufuegen::Ausfuehren(TDokument&)
{
    if (block_->AnzahlEingaenge >= TBauElement::MaxEingaenge) return false;
    vorher_ = TBlockgeometrie::Von(*block_);
    block_->NeuerEingang();
    block_->Resizing();
    return true;
}

void TEingangHinzufuegen::Zuruecknehmen(TDokument&)
{
    block_->EingangEntfernen(block_->AnzahlEingaenge);
    vorher_.Anwenden(*block_);
}

std::string TEingangHinzufuegen::Name() const { return "Eingang an " + block_->TypLabel.Bezeichner; }

TAnschlussEntfernen::TAnschlussEntfernen(TBauElement& block, bool eingang, int nummer)
    : block_(&block), eingang_(eingang), nummer_(nummer)
{
}

bool TAnschlussEntfernen::Ausfuehren(TDokument&)
{
    vorher_ = TBlockgeometrie::Von(*block_);
    const int vorherAnzahl = eingang_ ? block_->AnzahlEingaenge : block_->AnzahlAusgaenge;
    if (eingang_) block_->EingangEntfernen(nummer_);
    else block_->AusgangEntfernen(nummer_);
    return (eingang_ ? block_->AnzahlEingaenge : block_->AnzahlAusgaenge) < vorherAnzahl;
}

void TAnschlussEntfernen::Zuruecknehmen(TDokument&)
{
    if (eingang_) block_->EingangEinfuegen(nummer_);
    else block_->AusgangEinfuegen(nummer_);
    vorher_.Anwenden(*block_);
}

std::string TAnschlussEntfernen::Name() const { return (eingang_ ? "Eingang von " : "Ausgang von ") + block_->TypLabel.Bezeichner; }

} // namespace sim

#include "blocks/Verfahrensbefehle.h"

#include "blocks/Aggregierer.h"

namespace sim {

TTafelSetzen::TTafelSetzen(TTafel& block, TTafelzeilen neu) : block_(&block), neu_(std::move(neu)) {}

bool TTafelSetzen::Ausfuehren(TDokument&)
{
    alt_ = block_->Zeilen;
    if (alt_ == neu_) return false;
    block_->Zeilen = neu_;
    return true;
}

void TTafelSetzen::Zuruecknehmen(TDokument&) { block_->Zeilen = alt_; }

std::string TTafelSetzen::Name() const { return "Tafel von " + block_->TypLabel.Bezeichner; }

TAggregatTypSetzen::TAggregatTypSetzen(TAggregierer& block, int index) : block_(&block), neu_(index) {}

bool TAggregatTypSetzen::Ausfuehren(TDokument&)
{
    alt_ = block_->AggregatTypItemIndex;
    if (alt_ == neu_) return false;
    block_->AggregatTypItemIndex = neu_;
    return true;
}

void TAggregatTypSetzen::Zuruecknehmen(TDokument&) { block_->AggregatTypItemIndex = alt_; }

std::string TAggregatTypSetzen::Name() const { return "Aggregattyp von " + block_->TypLabel.Bezeichner; }

TParameterHinzufuegen::TParameterHinzufuegen(TAggregierer& block) : block_(&block) {}

bool TParameterHinzufuegen::Ausfuehren(TDokument&)
{
    if (block_->AnzahlAusgaenge != 2) return false;
    vorher_ = TBlockgeometrie::Von(*block_);
    block_->AusgangEinfuegen(3);
    return true;
}

void TParameterHinzufuegen::Zuruecknehmen(TDokument&)
{
    block_->AusgangEntfernen(3);
    vorher_.Anwenden(*block_);
}

std::string TParameterHinzufuegen::Name() const { return "Parameter an " + block_->TypLabel.Bezeichner; }

} // namespace sim

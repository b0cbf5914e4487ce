#include "model/befehle/Verbinden.h"

#include "model/Element.h"

namespace sim {

namespace {

TAusgang* Ausgang(TBauElement* block, int nummer) { return block->Ausgaenge[static_cast<std::size_t>(nummer)].get(); }

} // namespace

TVerbinden::TVerbinden(TBauElement& nach, int eingang, TAusgang& von)
    : nach_(&nach), eingang_(eingang), von_(&von.Besitzer()), ausgang_(von.Nummer)
{
}

bool TVerbinden::Ausfuehren(TDokument&)
{
    const TAusgang* vorher = nach_->Eingaenge[static_cast<std::size_t>(eingang_)]->Quelle();
    vorherVon_ = vorher ? &vorher->Besitzer() : nullptr;
    vorherAusgang_ = vorher ? vorher->Nummer : 0;
    if (vorherVon_ == von_ && vorherAusgang_ == ausgang_) return false;
    nach_->Verbinden(eingang_, Ausgang(von_, ausgang_));
    return true;
}

void TVerbinden::Zuruecknehmen(TDokument&)
{
    if (vorherVon_) nach_->Verbinden(eingang_, Ausgang(vorherVon_, vorherAusgang_));
    else nach_->Trennen(eingang_);
}

std::string TVerbinden::Name() const { return "Verbinden von " + von_->TypLabel.Bezeichner + " mit " + nach_->TypLabel.Bezeichner; }

TTrennen::TTrennen(TBauElement& block, int eingang) : block_(&block), eingang_(eingang) {}

bool TTrennen::Ausfuehren(TDokument&)
{
    const TAusgang* quelle = block_->Eingaenge[static_cast<std::size_t>(eingang_)]->Quelle();
    if (!quelle) return false;
    von_ = &quelle->Besitzer();
    ausgang_ = quelle->Nummer;
    block_->Trennen(eingang_);
    block_->EingangGetrennt(eingang_);
    return true;
}

void TTrennen::Zuruecknehmen(TDokument&) { block_->Verbinden(eingang_, Ausgang(von_, ausgang_)); }

std::string TTrennen::Name() const { return "Trennen an " + block_->TypLabel.Bezeichner; }

} // namespace sim

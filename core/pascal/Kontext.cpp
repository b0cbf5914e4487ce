#include "pascal/Kontext.h"

#include "base/Massstab.h"
#include "model/Element.h"
#include "pascal/Anweisung.h"

namespace sim {

void TKontext::QuelleSetzen(int i, const TAusgang* quelle)
{
    quellen_[static_cast<std::size_t>(i)] = quelle;
    const std::uint32_t bit = 1u << i;
    quellenMaske_ = quelle ? (quellenMaske_ | bit) : (quellenMaske_ & ~bit);
}

void TKontext::QuellenLoeschen()
{
    quellen_.fill(nullptr);
    quellenMaske_ = 0;
}

long double TKontext::LiesWert(int i) const
{
    const TAusgang* quelle = quellen_[static_cast<std::size_t>(i)];
    return quelle ? quelle->Wert() : Lokalwerte[static_cast<std::size_t>(i)];
}

const TArgumente& TKontext::SlotsMitQuellenLesen()
{
    argumente_ = Lokalwerte;
    for (std::size_t i = 0; i < argumente_.size(); ++i)
        if (quellen_[i]) argumente_[i] = quellen_[i]->Wert();
    return argumente_;
}

void TKontext::Ausfuehren(const TAnweisung& programm)
{
    gezaehlt_ = 0;
    gestoppt_ = false;
    programm.Ausfuehren(*this);
}

bool TKontext::Abgebrochen()
{
    if (!Umgebung) return false;
    Umgebung->NachrichtenVerarbeiten();
    return Umgebung->Abbruch();
}

} // namespace sim

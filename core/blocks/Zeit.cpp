#include "blocks/Zeit.h"

#include "base/Massstab.h"
#include "model/Elementtypen.h"
#include "model/Gleichungsliste.h"

namespace sim {

TZeit::TZeit(int x, int y, const std::string& bezeichner) : TSynchronElement(TypZeit, 0, 1, x, y, bezeichner)
{
    GetAIstA1 = true;
    DownOhneAnfragen = true;
    Hilfekontext = 1015;
    Vorausberechenbar = true;
    SetzeGrundgroesse(50, 50);
}

void TZeit::Init()
{
    TSynchronElement::Init();
    lauf_ = &Laufzustand();
    SetA(lauf_->tAnfang);
}

void TZeit::down() { SetA(lauf_->tAnfang + lauf_->SchrittNr * lauf_->deltaT); }

bool TZeit::CanRandomAccess(int) { return true; }

long double TZeit::GetfutA(int n)
{
    const TLaufzustand& g = Laufzustand();
    // The same sum as down's for n = 0, so that a look-ahead meets the value the step will have.
    return g.tAnfang + (static_cast<long double>(g.SchrittNr) + n) * g.deltaT;
}

void TZeit::Ausgeben(TGleichungsListe& liste) { liste.Textzeile("Zeit: " + GetBezeichner() + " = t"); }

} // namespace sim

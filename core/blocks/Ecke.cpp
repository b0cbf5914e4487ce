#include "blocks/Ecke.h"

#include "base/Massstab.h"
#include "model/Elementtypen.h"

namespace sim {

TEcke::TEcke(int x, int y, const std::string& bezeichner) : TBauElement(TypEcke, 1, 1, x, y, bezeichner)
{
    Farbe = Farbwert(240, 240, 240); // the menu colour of the desktop
    TypLabel.Sichtbar = false;
    SetzeGrundgroesse(16, 16);
}

std::string TEcke::GetBezeichner() const
{
    const TBauElement* quelle = Quellblock(1);
    return quelle ? quelle->GetBezeichner() : std::string();
}

bool TEcke::SetztVoraus(const TElementBasis* other) const { return other == this || QuellenSetzenVoraus(other); }

long double TEcke::GetA() { return Eingangswert(1); }

void TEcke::Resizing()
{
    Breite = MinBreite;
    Hoehe = MinHoehe;
    AnschluesseLayout();
    Eingaenge[1]->Links = 6;
    Eingaenge[1]->Oben = 1;
    Ausgaenge[1]->Links = 0;
    Ausgaenge[1]->Oben = 1;
}

} // namespace sim

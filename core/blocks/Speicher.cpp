#include "blocks/Speicher.h"

#include "model/Elementtypen.h"
#include "model/Gleichungsliste.h"

namespace sim {

void StartwertSetzen(TSynchronElement& block, long double& zustand)
{
    block.TSynchronElement::Init();
    if (block.Eingaenge[1]->Offen()) block.EingangOffen(1);
    zustand = block.Eingaenge[2]->Offen() ? 0.0L : block.Eingangswert(2);
    block.SetA(zustand);
}

TSpeicher::TSpeicher(int x, int y, const std::string& bezeichner) : TSynchronElement(TypSpeicher, 2, 1, x, y, bezeichner)
{
    GetAIstA1 = true;
    DownOhneAnfragen = true;
    Hilfekontext = 1014;
    Eingaenge[2]->Beschriftung = std::string(1, 'x'); // not = "x": g++ 12 warns wrongly (-Wrestrict)
}

void TSpeicher::Init() { StartwertSetzen(*this, Zustand); }

void TSpeicher::up() { Eingangswerte[1] = Eingangswert(1); }

void TSpeicher::down()
{
    Zustand = Eingangswerte[1];
    SetA(Zustand);
}

void TSpeicher::Ausgeben(TGleichungsListe& liste)
{
    const std::string name = GetBezeichner();
    liste.Schreibe(name + " := ");
    const TTermZeiger wert = EingangsTermVon(1), start = EingangsTermVon(2);
    liste.SchreibeTerm(wert.get());
    liste.Schreibe(";  Startwert: " + name + "(0) := ");
    liste.SchreibeTerm(start.get());
    liste.NeueZeile();
}

} // namespace sim

#include "blocks/Integrierer.h"

#include "base/Massstab.h"
#include "blocks/Speicher.h"
#include "expressions/KonstantenTerme.h"
#include "expressions/OperatorTerm.h"
#include "expressions/Variable.h"
#include "model/Elementtypen.h"
#include "model/Gleichungsliste.h"

namespace sim {

TTermZeiger DnachDt() { return TOperatorTerm::Neu(std::make_unique<TVariable>("d", -1), U'/', std::make_unique<TVariable>("dt", -1)); }

TIntegrierer::TIntegrierer(int x, int y, const std::string& bezeichner) : TSynchronElement(TypIntegrierer, 2, 1, x, y, bezeichner)
{
    GetAIstA1 = true;
    EulerSchritt = true;
    DownOhneAnfragen = true;
    Hilfekontext = 1017;
    Eingaenge[1]->Beschriftung = "o f(t)";
    Eingaenge[2]->Beschriftung = "x";
    Ausgaenge[1]->Beschriftung = "Sf(t)dt o";
    SetzeGrundgroesse(90, 50);
}

void TIntegrierer::Init()
{
    lauf_ = &Laufzustand();
    StartwertSetzen(*this, Zustand);
}

void TIntegrierer::up() { Eingangswerte[1] = Eingangswert(1); }

void TIntegrierer::down()
{
    Zustand = Zustand + lauf_->deltaT * Eingangswerte[1];
}

void TIntegrierer::Resizing()
{
    TSynchronElement::Resizing();
    Ausgaenge[1]->Links = Breite - Skaliere(40);
}

void TIntegrierer::Ausgeben(TGleichungsListe& liste)
{
    const std::string name = GetBezeichner();
    const TReelleKonstante t0(liste.Startzeit);
    const TVariable t("t", -1);
    const TTermZeiger f = EingangsTermVon(1), start = EingangsTermVon(2);
    const TTermZeiger ableitung = DnachDt();
    liste.Schreibe(name + " = ");
    liste.Integralzeichen(&t0, &t);
    liste.SchreibeTerm(f.get());
    liste.Schreibe(" dt ");
    if (start) {
        liste.Schreibe(" + ");
        liste.SchreibeTerm(start.get());
    }
    liste.Schreibe(",  bzw. ");
    liste.SchreibeTerm(ableitung.get());
    liste.Schreibe(name + " = ");
    liste.SchreibeTerm(f.get());
    liste.Schreibe("  mit  " + name + "(");
    liste.SchreibeTerm(&t0);
    liste.Schreibe(" )");
    liste.Schreibe(" = ");
    const TReelleKonstante null(0);
    liste.SchreibeTerm(start ? start.get() : &null);
    liste.NeueZeile();
}

} // namespace sim

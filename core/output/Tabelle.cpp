#include "output/Tabelle.h"

#include "base/Dateiwerte.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "expressions/Term.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "output/Haupttabelle.h"

namespace sim {

namespace {

void TabellenbreiteSetzen(THaupttabelle& h) { h.SetzeBreite(h.Gitter.ColCount() * h.Gitter.DefaultColWidth + 30); }

} // namespace

TTabelle::TTabelle(int x, int y, const std::string& bezeichner) : TAusgabeElement(TypTabelle, 1, 0, x, y, bezeichner)
{
    Hilfekontext = 1013;
    Anzeigenummer = 2; // the first column, until the circuit numbers its table blocks
}

TTabelle::~TTabelle() = default;

void TTabelle::Eingefuegt()
{
    // A new table block takes the next column of the main table (which starts afresh).
    THaupttabelle& h = Haupttabelle(*Schaltung);
    h.Gitter.Clear();
    h.Gitter.SetColCount(Schaltung->AnzahlTabellen() + 2);
    Anzeigenummer = h.Gitter.ColCount() - 1;
    Spalte = Anzeigenummer;
    TabellenbreiteSetzen(h);
}

void TTabelle::Entnommen()
{
    THaupttabelle& h = Haupttabelle(*Schaltung);
    h.Gitter.Clear();
    h.Gitter.SetColCount(h.Gitter.ColCount() - 1);
    TabellenbreiteSetzen(h);
}

void TTabelle::Init()
{
    TBauElement::Init();   // with no outputs an open input is no error
    if (!Schaltung) return; // no document, no table to fill
    THaupttabelle& h = Haupttabelle(*Schaltung);
    tabelle_ = &h;
    const TLaufzustand& g = Laufzustand();
    if (g.StartInit) {
        Spalte = ErsteSpalte();
        if (ErsteSpalte() == 2) {
            h.Vorbereiten(*Schaltung);
            h.Gitter.SetCells(0, h.KopfZeilen + 1, "0");
            h.Gitter.SetCells(1, h.KopfZeilen + 1, ZahlFest(g.tAnfang, Stellen));
        }
    } else {
        Spalte += Schaltung->AnzahlTabellen();
    }
    if (!Eingaenge[1]->Offen()) h.Gitter.SetCells(Spalte, h.KopfZeilen + 1, Zelltext(Eingangswert(1)));
    h.Gitter.SetTopRow(0);
    h.Zeilenzaehler = 1;
}

void TTabelle::Clock()
{
    if (!tabelle_) return;
    THaupttabelle& h = *tabelle_;
    const TLaufzustand& g = Laufzustand();
    if (g.SchrittNr % h.Schrittweite != 0) return;
    const long double t = g.SchrittNr * g.deltaT + g.tAnfang;
    if (t < h.tMin || t > h.tMax) return;
    if (ErsteSpalte() == 2) {
        ++h.Zeilenzaehler;
        // The preparation reckons one row short when tMin lies after tAnfang (the step at tMin
        // is tabulated besides the start row): the table grows instead of losing the last row.
        const int neu = h.KopfZeilen + h.Zeilenzaehler;
        if (neu >= h.Gitter.RowCount() && neu < THaupttabelle::MaxZeilen) h.Gitter.SetRowCount(neu + 1);
        h.Gitter.SetCells(0, h.KopfZeilen + h.Zeilenzaehler, std::to_string(g.SchrittNr));
        h.Gitter.SetCells(1, h.KopfZeilen + h.Zeilenzaehler, ZahlFest(t, Stellen));
    }
    const int zeile = h.KopfZeilen + h.Zeilenzaehler;
    if (Eingaenge[1]->Offen()) {
        h.Gitter.SetCells(Spalte, zeile, "nicht def.");
    } else {
        h.Gitter.SetCells(Spalte, zeile, Zelltext(Eingangswert(1)));
    }
    if (h.Zeilenzaehler > h.Sichtbar()) h.Gitter.SetTopRow(h.Zeilenzaehler - h.Sichtbar() + 2);
}

const std::string& TTabelle::Zelltext(long double wert)
{
    // Equal values have equal texts (0 and -0 alike); NaN never equals and is formatted each time.
    if (merkStellen_ != Stellen || wert != merkWert_) {
        merkText_ = ZahlFest(wert, Stellen);
        merkWert_ = wert;
        merkStellen_ = Stellen;
    }
    return merkText_;
}

void TTabelle::Ausgeben(TGleichungsListe& liste)
{
    liste.Schreibe(GetBezeichner() + " = ");
    const TTermZeiger term = EingangsTermVon(1);   // none for an open input
    liste.SchreibeTerm(term.get());
    liste.Schreibe(",  in Tabellen-Spalte " + std::to_string(Spalte));
    liste.NeueZeile();
}

void TTabelle::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    zeilen.push_back(KindZeile("Stellen", std::to_string(Stellen)));
}

void TTabelle::Laden(const TGespeicherteKinder& kinder)
{
    if (kinder.Hat("Stellen")) Stellen = StrAlsGanzzahl(kinder.Text("Stellen"));
}

void TTabelle::Umbenannt(const std::string& /*alt*/)
{
    if (Schaltung) Haupttabelle(*Schaltung).Gitter.SetCells(ErsteSpalte(), 0, TypLabel.Bezeichner);
}

void TabellenBlocktypEintragen()
{
    BlocktypEintragen(TypTabelle, [](int x, int y, const std::string& bezeichner) -> std::unique_ptr<TBauElement> {
        return std::make_unique<TTabelle>(x, y, bezeichner);
    });
}

} // namespace sim

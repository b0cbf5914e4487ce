#include "output/BalkenGraph.h"

#include "base/Massstab.h"
#include "base/Zahltext.h"
#include "model/Elementtypen.h"
#include "output/BalkenGrafikFenster.h"

#include <algorithm>

namespace sim {

TBalkenGraph::TBalkenGraph(int x, int y, const std::string& bezeichner) : TDisplay(TypBalkenGraph, 1, x, y, bezeichner)
{
    Hilfekontext = 1061;   // 1016, the graphs' topic, from the first initialisation on
}

TBalkenGraph::~TBalkenGraph() = default; // it left its window when it left the circuit

void TBalkenGraph::Entnommen()
{
    Abmelden();
    TDisplay::Entnommen();
}

void TBalkenGraph::Abmelden()
{
    // A window closed since is no longer told.
    if (!Fenster || !Schaltung || !Fensterliste(*Schaltung).Enthaelt(Fenster)) {
        Fenster = nullptr;
        return;
    }
    TBalkenGrafikFenster& f = *Fenster;
    Fenster = nullptr;
    f.AnzahlBalkenGraphen = std::max(0, f.AnzahlBalkenGraphen - 1);
    f.Tabelle.SetColCount(std::max(2, f.Tabelle.ColCount() - 1));
    f.SpaltenbreiteAnpassen();
}

void TBalkenGraph::Verknuepfen(TGrafikFenster& fenster)
{
    TDisplay::Verknuepfen(fenster);
    auto* neu = dynamic_cast<TBalkenGrafikFenster*>(&fenster);
    if (neu == Fenster) return;
    Abmelden();
    Fenster = neu;
    if (!Fenster) return;
    ErsteSpalte = Spalte = ++Fenster->AnzahlBalkenGraphen + 1;
    // Every block has its result column, so that a block going away takes only its own.
    if (Fenster->Tabelle.ColCount() <= ErsteSpalte) {
        Fenster->Tabelle.SetColCount(ErsteSpalte + 1);
        Fenster->SpaltenbreiteAnpassen();
    }
}

std::string TBalkenGraph::Zelltext(long double h)
{
    std::string text = ZahlFest(h, 6);
    if (text.size() < 10) text.insert(0, 10 - text.size(), ' ');
    return text;
}

void TBalkenGraph::Init()
{
    TDisplay::Init();   // open-input check; the window is found again by its caption
    const long double y = Eingangswert(1);
    Hilfekontext = 1016;
    if (!Grafik || !Fenster || !Schaltung || !Fensterliste(*Schaltung).Enthaelt(Fenster)) {
        Fenster = nullptr;
        Zaehler.clear();
        return;
    }
    Basis = Grafik->yMin > 0 ? Grafik->yMin : 0;
    const TLaufzustand& g = Laufzustand();
    if (g.StartInit) {
        modus_ = Fenster->Modus;
        if (Fenster->ErsterBalkenGraph(*Schaltung) == this) {
            Fenster->TabelleVorbereiten(*Schaltung);
            // Compiled here too, so that counting works without "Grafik immer neu".
            Fenster->KlassenUebersetzen();
        }
        if (modus_ == BalkenZeitwert) {
            Zaehler.clear();
            Grafik->Balken(g.tAnfang, g.tAnfang + g.deltaT, Basis, y, GraphFarbe);
        } else {
            Zaehler.assign(static_cast<std::size_t>(Fenster->AnzahlKlassen), 0);
        }
        werte_ = 0;
        Spalte = ErsteSpalte;
    } else {
        // The next run of a sweep: the finished run's counts go into its columns, and this run
        // writes the next set.
        Ausschuetten();
        std::fill(Zaehler.begin(), Zaehler.end(), 0);
        werte_ = 0;
        Spalte += Fenster->AnzahlBalkenGraphen;
    }
}

void TBalkenGraph::Clock()
{
    const long double y = Eingangswert(1);
    if (!Fenster) return;
    if (modus_ == BalkenZeitwert) {
        const TLaufzustand& g = Laufzustand();
        const long double t = g.SchrittNr * g.deltaT + g.tAnfang;
        Grafik->Balken(t, t + g.deltaT, Basis, y, GraphFarbe);
        return;
    }
    ++werte_;
    const int n = static_cast<int>(Zaehler.size());
    for (int i = 1; i <= n; ++i)
        if (Fenster->Zaehlt(i, y)) ++Zaehler[static_cast<std::size_t>(i - 1)];
}

void TBalkenGraph::Ausschuetten()
{
    if (modus_ == BalkenZeitwert || Zaehler.empty() || !Fenster) return;
    const int n = static_cast<int>(Zaehler.size());
    for (int i = 1; i <= n; ++i) {
        const long double anzahl = Zaehler[static_cast<std::size_t>(i - 1)];
        // Relative: the share of the values this run counted, so that classes covering every
        // value add up to 1.
        const long double h = modus_ == BalkenAbsolut ? anzahl : (werte_ > 0 ? anzahl / werte_ : 0.0L);
        Grafik->Balken(i, i + 1, Basis, h, GraphFarbe);
        Fenster->Tabelle.SetCells(Spalte, Fenster->KopfZeilen + i, Zelltext(h));
    }
}

void TBalkenGraph::Beenden()
{
    Ausschuetten();
    // Flushed: a second Beenden (a run that failed before this block's Init) writes nothing old.
    Zaehler.clear();
}

} // namespace sim

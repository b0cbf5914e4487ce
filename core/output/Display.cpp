#include "output/Display.h"

#include "base/Dateiwerte.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Blockfabrik.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Dokument.h"
#include "model/Gleichungsliste.h"
#include "output/BalkenGraph.h"
#include "output/Grafikfenster.h"

namespace sim {

TDisplay::TDisplay(int typ, int eingaenge, int x, int y, const std::string& bezeichner)
    : TAusgabeElement(typ, eingaenge, 0, x, y, bezeichner)
{
    SetzeGrundgroesse(80, 60);
    GrafikName = TFensterliste::EingebauteCaption(typ);
}

void TDisplay::Eingefuegt() { GrafikSuchen(); }

void TDisplay::Entnommen() { Grafik = nullptr; }

void TDisplay::Verknuepfen(TGrafikFenster& fenster)
{
    GrafikName = fenster.Caption;
    Grafik = &fenster.Grafik;
}

void TDisplay::GrafikSuchen()
{
    if (!Schaltung) {
        Grafik = nullptr; // outside a document: the block plots nothing
        return;
    }
    TFensterliste& liste = Fensterliste(*Schaltung);
    TGrafikFenster* fenster = liste.Suchen(GrafikName);
    if (fenster && fenster->FensterArt != Typ) fenster = nullptr;
    if (!fenster && !liste.Fenster().empty()) fenster = &liste.Eingebaut(Typ);
    if (fenster) Verknuepfen(*fenster);
    else Grafik = nullptr; // no windows at all (a bare core): the block plots nothing
}

void TDisplay::Init()
{
    TAusgabeElement::Init();
    GrafikSuchen();
}

void TDisplay::GetEigenschaften(TEigenschaften& editor) const
{
    TAusgabeElement::GetEigenschaften(editor);
    JaNeinSchreiben(editor, "GraphVerbinden", GraphVerbinden);
}

bool TDisplay::SetEigenschaften(const TEigenschaften& editor)
{
    const bool ok = TAusgabeElement::SetEigenschaften(editor);
    GraphVerbinden = JaNeinLesen(editor, "GraphVerbinden");
    return ok;
}

void TDisplay::Store(std::vector<std::string>& zeilen) const
{
    TAusgabeElement::Store(zeilen);
    zeilen.push_back(KindZeile("Color", std::to_string(static_cast<std::int32_t>(GraphFarbe))));
    zeilen.push_back(KindZeile("Grafik", VergleichszeichenAlsWorte(GrafikName)));
    zeilen.push_back(KindZeile("GraphVerbinden", JaNein(GraphVerbinden)));
}

void TDisplay::Laden(const TGespeicherteKinder& kinder)
{
    TAusgabeElement::Laden(kinder);
    GraphFarbe = static_cast<TFarbe>(StrAlsGanzzahl(kinder.Text("Color")));
    GrafikName = WorteAlsVergleichszeichen(kinder.Text("Grafik"));
    // Only "nein" switches the lines off: files from before the key read as connected.
    GraphVerbinden = kinder.Text("GraphVerbinden") != "nein";
    GrafikSuchen();
}

int TDisplay::Strichstaerke() const
{
    const TDokument* d = Schaltung ? Schaltung->Dokument() : nullptr;
    return d ? d->Modelleinstellungen().GraphStrichstaerke : TModelleinstellungen{}.GraphStrichstaerke;
}

void TDisplay::KurveBeschriften(const std::vector<std::string>& beschriftungen)
{
    if (!Grafik) return;
    // At the curve's last real point, so that the label stays at the curve's end at any size; a
    // block that plotted no point labels the pixel it has.
    if (hatPunkt_)
        Grafik->ParameterBeschriften(letztesXWert_, letztesYWert_, -20, -5, beschriftungen);
    else
        Grafik->ParameterBeschriften(LetztesX - 20, LetztesY - 5, beschriftungen);
}

void TDisplay::Anfangspunkt(long double x, long double y)
{
    if (!Grafik) return;
    Grafik->Strichstaerke = strichstaerke_ = Strichstaerke();
    LetztesX = Grafik->XPixel(x);
    LetztesY = Grafik->YPixel(y);
    letztesXWert_ = x;
    letztesYWert_ = y;
    hatPunkt_ = true;
    LetzterImBild = Grafik->ImBild(LetztesX, LetztesY);
    Grafik->Werte.Aufnehmen(x, y);
    Vorher(x, y, LetztesX, LetztesY);
}

void TDisplay::Punkt(long double x, long double y)
{
    if (!Grafik) return;
    Grafik->Werte.Aufnehmen(x, y);
    const int px = Grafik->XPixel(x), py = Grafik->YPixel(y);
    const bool imBild = Grafik->ImBild(px, py);
    if (imBild) {
        // The plot gets real points, so that it can draw the curve again at another size.
        if (!GraphVerbinden) {
            Grafik->Punkt(x, y, GraphFarbe, 2 * strichstaerke_);
            letztesXWert_ = x;
            letztesYWert_ = y;
        } else if (!LetzterImBild) {
            // Joined at ranges that show the point before.
            if (hatPunkt_) Grafik->VerdeckteStrecke(vorherX_, vorherY_, x, y, GraphFarbe);
            letztesXWert_ = x;
            letztesYWert_ = y;
        } else if (px != LetztesX || py != LetztesY) {
            // A segment of no length adds nothing the previous one's end did not draw: most steps
            // of a long run land on the pixel of the step before. The next segment starts where
            // the last one ended, on the same pixel here, so that the curve drawn again at finer
            // ranges has no gaps.
            Grafik->Strecke(letztesXWert_, letztesYWert_, x, y, GraphFarbe);
            letztesXWert_ = x;
            letztesYWert_ = y;
        }
        LetztesX = px;
        LetztesY = py;
        Vorher(x, y, px, py);
    } else if (px != vorherPx_ || py != vorherPy_) {
        if (!GraphVerbinden) Grafik->VerdeckterPunkt(x, y, GraphFarbe, 2 * strichstaerke_);
        else if (hatPunkt_) Grafik->VerdeckteStrecke(vorherX_, vorherY_, x, y, GraphFarbe);
        Vorher(x, y, px, py);
    }
    LetzterImBild = imBild;
}

// The help context of a time graph is the general one until its first initialisation.
TZeitGraph::TZeitGraph(int x, int y, const std::string& bezeichner) : TDisplay(TypZeitGraph, 1, x, y, bezeichner) {}

void TZeitGraph::Init()
{
    TDisplay::Init();
    const long double y = Eingangswert(1);
    Anfangspunkt(Laufzustand().tAnfang, y);
    Hilfekontext = 1016;
    if (Laufzustand().StartInit && Grafik) Grafik->Legende(TypLabel.Bezeichner, GraphFarbe);
}

void TZeitGraph::Clock()
{
    const TLaufzustand& g = Laufzustand();
    Punkt(g.SchrittNr * g.deltaT + g.tAnfang, Eingangswert(1));
}

void TZeitGraph::Ausgeben(TGleichungsListe& liste)
{
    liste.Schreibe(GetBezeichner() + " = Graph(t,");
    if (const TTermZeiger term = EingangsTermVon(1)) liste.SchreibeTerm(term.get());
    liste.Schreibe("(t))");
    liste.NeueZeile();
}

TXYGraph::TXYGraph(int x, int y, const std::string& bezeichner) : TDisplay(TypXYGraph, 2, x, y, bezeichner)
{
    Hilfekontext = 1023;
}

void TXYGraph::Init()
{
    TDisplay::Init();
    const long double x = Eingangswert(1), y = Eingangswert(2);
    Anfangspunkt(x, y);
    Hilfekontext = 1016;
    if (Laufzustand().StartInit && Grafik)
        Grafik->Legende(TypLabel.Bezeichner + " ( " + Quellblock(1)->TypLabel.Bezeichner + "  ,  " + Quellblock(2)->TypLabel.Bezeichner + " )",
                        GraphFarbe);
}

void TXYGraph::Clock() { Punkt(Eingangswert(1), Eingangswert(2)); }

void TXYGraph::Ausgeben(TGleichungsListe& liste)
{
    liste.Schreibe(GetBezeichner() + " = Graph(");
    if (const TTermZeiger x = EingangsTermVon(1)) liste.SchreibeTerm(x.get());
    liste.Schreibe("(t), ");
    if (const TTermZeiger y = EingangsTermVon(2)) liste.SchreibeTerm(y.get());
    liste.Schreibe("(t))");
    liste.NeueZeile();
}

void GraphbloeckeEintragen()
{
    BlocktypEintragen(TypZeitGraph, &ErzeugeBlock<TZeitGraph>);
    BlocktypEintragen(TypXYGraph, &ErzeugeBlock<TXYGraph>);
    BlocktypEintragen(TypBalkenGraph, &ErzeugeBlock<TBalkenGraph>);
}

} // namespace sim

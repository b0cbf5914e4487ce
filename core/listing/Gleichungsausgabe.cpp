#include "listing/Gleichungsausgabe.h"

#include "base/Dateipfade.h"
#include "base/Fehler.h"
#include "base/Stapel.h"
#include "listing/Gleichungsdokument.h"
#include "model/Dokument.h"
#include "model/Elementtypen.h"
#include "model/Schaltung.h"
#include "output/Display.h"
#include "output/Grafikfenster.h"
#include "output/Haupttabelle.h"

#include <algorithm>
#include <vector>

namespace sim {

namespace {

// The section of a block by its type (a corner is a bend of a wire: it takes the name of the block
// feeding it and has no equation of its own; listed, it would repeat that name with a value of 0).
TAbschnitt Abschnitt(const TBauElement& e) { return GueltigerTyp(e.Typ) ? Elementtyp(e.Typ).Abschnitt : TAbschnitt::Elemente; }
bool IstKonstante(const TBauElement& e) { return Abschnitt(e) == TAbschnitt::Konstanten; }
bool IstZustand(const TBauElement& e) { return dynamic_cast<const TSynchronElement*>(&e) != nullptr; }
bool Benannt(const TBauElement& e) { return !e.GetBezeichner().empty(); }

class TAusgabe {
public:
    TAusgabe(TSchaltung& schaltung, TGleichungsDokument& dokument) : schaltung_(schaltung), dok_(dokument) {}

    bool Gibt(TAbschnitt abschnitt) const
    {
        const auto& e = schaltung_.Elemente();
        return std::any_of(e.begin(), e.end(), [abschnitt](const auto& b) { return Abschnitt(*b) == abschnitt; });
    }

    void Zeit(const TGleichungsAngaben& a)
    {
        dok_.UnterstrichenZeile("Zeit:");
        dok_.Schreibe("t = " + a.tAnfang + " ... " + a.tEnde + " mit   ");
        dok_.Zeichen(1068);
        dok_.Schreibe("t = " + a.deltaT);
        dok_.NeueZeile();
        dok_.NeueZeile();
    }

    void Konstanten()
    {
        if (!Gibt(TAbschnitt::Konstanten)) return;
        dok_.UnterstrichenZeile("Konstanten:");
        for (const auto& e : schaltung_.Elemente())
            if (IstKonstante(*e) && Benannt(*e)) {
                e->Ausgeben(dok_);
                e->Einordnen(ordnung_);
            }
        dok_.NeueZeile();
        dok_.NeueZeile();
    }

    void Elemente()
    {
        for (const auto& e : schaltung_.Elemente())
            if (!IstZustand(*e) && !IstKonstante(*e) && Abschnitt(*e) != TAbschnitt::Tabellen) e->Einordnen(ordnung_);
        // State blocks that only a table or nothing reads are listed too, after those the others reach.
        for (const auto& e : schaltung_.Elemente())
            if (IstZustand(*e)) e->Einordnen(ordnung_);
        dok_.UnterstrichenZeile("Elemente:");
        for (TBauElement* e : ordnung_)
            if (Abschnitt(*e) == TAbschnitt::Elemente && !IstZustand(*e) && Benannt(*e)) e->Ausgeben(dok_);
        for (TBauElement* e : ordnung_)
            if (IstZustand(*e) && Benannt(*e)) e->Ausgeben(dok_);
        dok_.NeueZeile();
    }

    // Every window of the kind with the range texts, and under it, indented, the graph blocks of
    // `typ` that draw into it.
    void Graphen(TAbschnitt abschnitt, const char* ueberschrift, int fensterArt, const char* xVon)
    {
        if (!Gibt(abschnitt)) return;
        dok_.UnterstrichenZeile(ueberschrift);
        for (const auto& fenster : Fensterliste(schaltung_).Fenster()) {
            if (fenster->FensterArt != fensterArt) continue;
            Fensterzeile(*fenster);
            dok_.Schreibe(xVon + fenster->xMinText + " bis  " + fenster->xMaxText + ",  y von " + fenster->yMinText + " bis  " +
                          fenster->yMaxText);
            dok_.NeueZeile();
            dok_.Einzug += 20;
            for (const auto& e : schaltung_.Elemente())
                if (Abschnitt(*e) == abschnitt)
                    if (const auto* d = dynamic_cast<const TDisplay*>(e.get()); d && d->GrafikName == fenster->Caption) e->Ausgeben(dok_);
            dok_.Einzug -= 20;
        }
        dok_.NeueZeile();
    }

    void Balkengraphen()
    {
        if (!Gibt(TAbschnitt::BalkenGraphen)) return;
        dok_.UnterstrichenZeile("BalkenGraphen:  ");
        for (const auto& fenster : Fensterliste(schaltung_).Fenster())
            if (fenster->FensterArt == FensterBalken) {
                Fensterzeile(*fenster);
                dok_.NeueZeile();
            }
        dok_.NeueZeile();
    }

    void Tabellen()
    {
        if (!Gibt(TAbschnitt::Tabellen)) return;
        const THaupttabelle& h = Haupttabelle(schaltung_);
        dok_.UnterstrichenZeile("Tabellen:");
        dok_.Schreibe("Tabelliert von " + h.TabelleTMinEdit.Text() + " bis " + h.TabelleTMaxEdit.Text() + ", jeder " +
                      h.TriggerEdit.Text() + " Schritt:");
        dok_.NeueZeile();
        dok_.Einzug += 20;
        for (const auto& e : schaltung_.Elemente())
            if (Abschnitt(*e) == TAbschnitt::Tabellen) e->Ausgeben(dok_);
        dok_.Einzug -= 20;
        dok_.NeueZeile();
    }

private:
    // "In  " and the caption underlined, taken as it is: a caption may hold "<" or ">".
    void Fensterzeile(const TGrafikFenster& fenster) { dok_.MitUnterstrichen("In  ", fenster.Caption, " :"); }

    TSchaltung& schaltung_;
    TGleichungsDokument& dok_;
    std::vector<TBauElement*> ordnung_;
};

} // namespace

TGleichungsAngaben GleichungsAngaben(TDokument& dokument)
{
    const TLaufEinstellungen& e = dokument.Laufeinstellungen();
    TSchaltung& schaltung = dokument.Schaltung();
    TGleichungsAngaben a{DateinameVon(dokument.Datei()), e.tAnfang, e.tEnde, e.deltaT, [&schaltung] { ListeVorbereiten(schaltung); }};
    try {
        a.Startzeit = FeldLesen(e, TLauffeld::tAnfang);
    } catch (const EFehler&) {
        // The time line shows the text as it is; an integral needs a number.
        a.Startzeit = schaltung.Lauf.tAnfang;
    }
    return a;
}

void ListeVorbereiten(TSchaltung& schaltung)
{
    struct TStartInitZurueck {
        bool& StartInit;
        const bool Vorher;
        ~TStartInitZurueck() { StartInit = Vorher; }
    } zurueck{schaltung.Lauf.StartInit, schaltung.Lauf.StartInit};
    // Not a fresh start: a hook sharing code with its Init keeps a series' lists and positions.
    schaltung.Lauf.StartInit = false;

    const auto gruppe = [](const TBauElement& e) { return GueltigerTyp(e.Typ) ? Elementtyp(e.Typ).Init : TInitGruppe::Rechnend; };
    const auto vorbereiten = [&schaltung](auto&& auswahl) {
        for (const auto& e : schaltung.Elemente()) {
            if (!auswahl(*e)) continue;
            // A computing block may remember a value computed from the one changed here.
            WerteGeaendert();
            e->FuerListeVorbereiten();
        }
    };
    vorbereiten([&](const TBauElement& e) { return gruppe(e) == TInitGruppe::Record; });
    vorbereiten([&](const TBauElement& e) { return gruppe(e) == TInitGruppe::Wert; });
    vorbereiten([&](const TBauElement& e) { return gruppe(e) != TInitGruppe::Record && gruppe(e) != TInitGruppe::Wert; });
}

namespace {
void Ausgeben(TSchaltung& schaltung, TGleichungsDokument& dokument, const TGleichungsAngaben& angaben);
}

void GleichungenAusgeben(TSchaltung& schaltung, TGleichungsDokument& dokument, const TGleichungsAngaben& angaben)
{
    // The terms of the lines are built along the model's chains: on a large stack.
    MitGrossemStapel([&] { Ausgeben(schaltung, dokument, angaben); });
}

namespace {

void Ausgeben(TSchaltung& schaltung, TGleichungsDokument& dokument, const TGleichungsAngaben& angaben)
{
    if (angaben.Vorbereiten) angaben.Vorbereiten();
    dokument.Startzeit = angaben.Startzeit;
    // The visited marks of Einordnen, from an earlier listing.
    for (const auto& e : schaltung.Elemente()) e->Eingeordnet = false;

    TAusgabe ausgabe(schaltung, dokument);
    dokument.Ueberschrift(3, angaben.Modellname);
    ausgabe.Zeit(angaben);
    ausgabe.Konstanten();
    ausgabe.Elemente();
    ausgabe.Graphen(TAbschnitt::ZeitGraphen, "ZeitGraphen:  ", FensterZeit, "  t von ");
    ausgabe.Graphen(TAbschnitt::XYGraphen, "XYGraphen:  ", FensterXY, ",  x von ");
    ausgabe.Balkengraphen();
    ausgabe.Tabellen();
}

} // namespace

} // namespace sim

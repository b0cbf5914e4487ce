#include "output/Grafikfenster.h"

#include "base/Fehler.h"
#include "base/Zahltext.h"
#include "model/Schaltung.h"
#include "output/BalkenGrafikFenster.h"
#include "output/Display.h"
#include "output/Teilung.h"
#include "output/Felder.h"

namespace sim {

namespace {

// A range field of a window as LiesZahl reads it: its stored text, named like the edit.
class TBereichsfeld : public TZahlenfeld {
public:
    TBereichsfeld(const TGrafikFenster& fenster, std::string name, std::string text)
        : fenster_(fenster), name_(std::move(name)), text_(std::move(text)) {}
    std::string Name() const override { return name_; }
    std::string Text() const override { return text_; }
    std::string FensterTitel() const override { return fenster_.Caption; }
    void FokusSetzen() override
    {
        if (fenster_.FokusSetzen) fenster_.FokusSetzen(name_);
    }

private:
    const TGrafikFenster& fenster_;
    std::string name_, text_;
};

} // namespace

TGrafikFenster::TGrafikFenster(int fensterArt, std::string caption) : FensterArt(fensterArt), Caption(std::move(caption))
{
    if (FensterArt == FensterBalken) {
        xMinText = "0", xMaxText = "10", yMinText = "0", yMaxText = "10";
    } else {
        xMinText = "0", xMaxText = "10", yMinText = "-1", yMaxText = "10";
    }
}

long double TGrafikFenster::Lies(const std::string& name, const std::string& text)
{
    TBereichsfeld feld(*this, name, text);
    return LiesZahl(feld);
}

void TGrafikFenster::BereicheAnwenden(bool loeschen)
{
    const long double x0 = Lies("xMinEdit", xMinText), x1 = Lies("xMaxEdit", xMaxText);
    const long double y0 = Lies("yMinEdit", yMinText), y1 = Lies("yMaxEdit", yMaxText);
    // Bar windows make the same check, so their grid division always ends.
    if (!(x1 > x0) || !(y1 > y0)) throw EFehler(Caption + "-Ausschnitt: Min < Max erforderlich");
    Grafik.xMin = x0;
    // Bars over [i, i + 1] for classes 1..n need room up to n + 1 and a margin.
    Grafik.xMax = FensterArt == FensterBalken ? x1 + 2 : x1;
    Grafik.yMin = y0, Grafik.yMax = y1;
    Grafik.Skalieren();
    if (loeschen) Grafik.Loeschen();
}

bool TGrafikFenster::BereichAnpassen()
{
    const TGrafik::TWertebereich werte = Grafik.Werte;
    if (werte.leer) return false;
    if (FensterArt != FensterZeit || !xAutomatisch) {
        const TBereich x = GerundeterBereich(werte.xMin, werte.xMax);
        xMinText = ZahlAlsText(x.von, 15);
        // A bar window shows two classes more than its field says.
        xMaxText = ZahlAlsText(FensterArt == FensterBalken ? x.bis - 2 : x.bis, 15);
    }
    const TBereich y = GerundeterBereich(werte.yMin, werte.yMax);
    yMinText = ZahlAlsText(y.von, 15);
    yMaxText = ZahlAlsText(y.bis, 15);
    BereicheAnwenden(false);
    Grafik.HintergrundNeu = true;
    if (!Grafik.Wiederholen()) {
        // The record was too long to keep: the grid at the new ranges; the next run draws the rest.
        Grafik.Loeschen();
        Grafik.Gitter(FensterArt != FensterBalken);
    }
    Grafik.Werte = werte;
    return true;
}

void TGrafikFenster::Zuruecksetzen()
{
    Grafik.Loeschen();
    Grafik.HintergrundEntfernen();
}

std::unique_ptr<TGrafikFenster> GrafikFensterErzeugen(int art, std::string caption)
{
    if (art == FensterBalken) return std::make_unique<TBalkenGrafikFenster>(std::move(caption));
    return std::make_unique<TGrafikFenster>(art, std::move(caption));
}

void TGrafikFenster::NeuZeichnen()
{
    BereicheAnwenden(true);
    Grafik.Gitter(true);
}

TFensterliste::TFensterliste(TSchaltung& schaltung) : konstanten_(&schaltung.Konstantentabelle) {}

TGrafikFenster& TFensterliste::Aufnehmen(std::unique_ptr<TGrafikFenster> fenster)
{
    fenster->Konstanten = konstanten_;
    fenster_.push_back(std::move(fenster));
    TGrafikFenster& neu = *fenster_.back();
    if (FensterAngelegt) FensterAngelegt(neu);
    return neu;
}

void TFensterliste::EingebauteAnlegen()
{
    if (!fenster_.empty()) return;
    for (int art : {FensterZeit, FensterXY, FensterBalken}) Aufnehmen(GrafikFensterErzeugen(art, EingebauteCaption(art)));
}

TGrafikFenster& TFensterliste::Eingebaut(int art) const
{
    for (const auto& f : fenster_)
        if (f->FensterArt == art) return *f;
    throw EFehler("Kein Grafikfenster der Art " + std::to_string(art));
}

TGrafikFenster* TFensterliste::Suchen(const std::string& caption) const
{
    for (const auto& f : fenster_)
        if (f->Caption == caption) return f.get();
    return nullptr;
}

TGrafikFenster& TFensterliste::Neu(int art, const std::string& tAnfangText, const std::string& tEndeText)
{
    const std::string basis = EingebauteCaption(art);
    std::string caption;
    for (int n = 2;; ++n) {
        caption = basis + " " + std::to_string(n);
        if (!Suchen(caption)) break;
    }
    auto fenster = GrafikFensterErzeugen(art, caption);
    fenster->xMinText = tAnfangText;
    fenster->xMaxText = tEndeText;
    return Aufnehmen(std::move(fenster));
}

std::string TFensterliste::Ausgaben(const TGrafikFenster& fenster, const TSchaltung& schaltung) const
{
    std::string liste;
    for (const auto& e : schaltung.Elemente())
        if (auto* d = dynamic_cast<const TDisplay*>(e.get()); d && d->GrafikName == fenster.Caption)
            liste += (liste.empty() ? "" : ", ") + d->TypLabel.Bezeichner;
    if (const TFelder* felder = schaltung.Teile.Vorhanden<TFelder>()) {
        if (felder->Richtungsfeld.Grafik == fenster.Caption) liste += (liste.empty() ? "" : ", ") + std::string("Richtungsfeld-Formular");
        if (felder->Vektorfeld.Grafik == fenster.Caption) liste += (liste.empty() ? "" : ", ") + std::string("Vektorfeld-Formular");
    }
    return liste;
}

void TFensterliste::Schliessen(TGrafikFenster& fenster, TSchaltung& schaltung)
{
    TGrafikFenster& ersatz = Eingebaut(fenster.FensterArt);
    if (&ersatz == &fenster) return;
    for (const auto& e : schaltung.Elemente())
        if (auto* d = dynamic_cast<TDisplay*>(e.get()); d && d->GrafikName == fenster.Caption) d->Verknuepfen(ersatz);
    if (TFelder* felder = schaltung.Teile.Vorhanden<TFelder>()) felder->FensterGeschlossen(fenster.Caption);
    for (auto it = fenster_.begin(); it != fenster_.end(); ++it)
        if (it->get() == &fenster) {
            if (FensterEntfernt) FensterEntfernt(fenster);
            fenster_.erase(it);
            return;
        }
}

std::string TFensterliste::Umbenennen(TGrafikFenster& fenster, const std::string& neu, TSchaltung& schaltung)
{
    if (neu == fenster.Caption) return {};
    if (Suchen(neu)) return "Beschriftung \"" + neu + "\" bereits vergeben.";
    for (const auto& e : schaltung.Elemente())
        if (auto* d = dynamic_cast<TDisplay*>(e.get()); d && d->GrafikName == fenster.Caption) d->GrafikName = neu;
    if (TFelder* felder = schaltung.Teile.Vorhanden<TFelder>()) felder->FensterUmbenannt(fenster.Caption, neu);
    fenster.Caption = neu;
    return {};
}

void TFensterliste::AlleZuruecksetzen(TSchaltung& schaltung)
{
    while (fenster_.size() > 3) Schliessen(*fenster_.back(), schaltung);
    for (const auto& f : fenster_) f->Zuruecksetzen();
    BereicheNachLaufAnpassen = true;
}

void TFensterliste::AlleNeuZeichnen()
{
    for (const auto& f : fenster_) f->NeuZeichnen();
}

void TFensterliste::Leeren()
{
    while (!fenster_.empty()) {
        if (FensterEntfernt) FensterEntfernt(*fenster_.back());
        fenster_.pop_back();
    }
}

bool TFensterliste::Enthaelt(const TGrafikFenster* fenster) const
{
    for (const auto& f : fenster_)
        if (f.get() == fenster) return true;
    return false;
}

TFensterliste& Fensterliste(TSchaltung& schaltung) { return schaltung.Teile.Holen<TFensterliste>(); }

} // namespace sim

#include "blocks/Schieberegler.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Dokument.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Schaltung.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// The rows of the properties window after "Name", and the children of the model file.
constexpr const char* SchluesselLineStep = "Step Pfeiltasten <-  ->";
constexpr const char* SchluesselPageStep = "Step PgUp, PgDown";

int Gerundet(long double x, int hoechstens)
{
    const long double r = std::rint(x);
    if (!(r > 0)) return 0; // also NaN
    return r >= hoechstens ? hoechstens : static_cast<int>(r);
}

int Buchstabe(const std::string& name)
{
    if (name.empty()) return -1;
    const char c = name[0];
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    return -1;
}

} // namespace

// ---- TReglerbereich ----

int TReglerbereich::Maximum() const { return Gerundet((vmax - vmin) / LineStep, GroessteMaximum); }

int TReglerbereich::Seite() const { return std::min(Gerundet(PageStep / LineStep, GroessteMaximum), Maximum()); }

int TReglerbereich::Position(long double wert) const { return Gerundet((wert - vmin) / LineStep, Maximum()); }

void TReglerbereich::Pruefen() const
{
    if (!(LineStep > 0)) throw EFehler(std::string(SchluesselLineStep) + " muss größer als 0 sein");
    if (!(vmax > vmin)) throw EFehler("vmax muss größer als vmin sein");
    if (std::rint((vmax - vmin) / LineStep) > GroessteMaximum)
        throw EFehler("Zwischen vmin und vmax liegen mehr als " + std::to_string(GroessteMaximum) + " Schritte");
}

// ---- TSchiebeRegler ----

TSchiebeRegler::TSchiebeRegler(int x, int y, const std::string& bezeichner) : TBauElement(TypSchiebeRegler, 0, 1, x, y, bezeichner)
{
    GetAIstA1 = true;
    Hilfekontext = 1025;
    vminText = ZahlAlsText(bereich_.vmin);
    vmaxText = ZahlAlsText(bereich_.vmax);
    SetzeGrundgroesse(85, 50);
    BereichSetzen(bereich_);
}

void TSchiebeRegler::BereichSetzen(const TReglerbereich& bereich)
{
    bereich_ = bereich;
    maximum_ = bereich_.Maximum();
    position_ = bereich_.Position(bereich_.V0);
    VChange();
}

void TSchiebeRegler::PositionSetzen(int position)
{
    position_ = std::clamp(position, 0, maximum_);
    VChange();
}

void TSchiebeRegler::VChange()
{
    const long double wert = Value();
    const std::string text = ZahlAlsText(wert);
    vLabel = TypLabel.Bezeichner + " = " + text;
    V1Label = text;
    SetA(wert);
    if (Schaltung) {
        // By name: the slot of a constant may have moved since the last Init.
        auto& tabelle = Schaltung->Konstantentabelle;
        const int slot = tabelle.IndexVon(TypLabel.Bezeichner);
        if (slot >= 0 && static_cast<std::size_t>(slot) < tabelle.KonstantenWerte.size())
            tabelle.KonstantenWerte[static_cast<std::size_t>(slot)] = wert;
    }
    WerteGeaendert();
    ++Stand;
}

void TSchiebeRegler::Init()
{
    TBauElement::Init();
    VChange();
}

void TSchiebeRegler::Ausgeben(TGleichungsListe& liste)
{
    liste.Textzeile(GetBezeichner() + " = " + ZahlText(Value()) + ", einstellbar von " + vminText + " bis " + vmaxText);
}

void TSchiebeRegler::Resizing()
{
    TBauElement::Resizing();
    TAusgang& ausgang = *Ausgaenge[1];
    ausgang.Links = Breite - ausgang.Breite - 2;
    V1Lage = {Skaliere(20), Skaliere(20), std::max(0, Breite - Skaliere(28)), Massstab().HoeheO};
}

void TSchiebeRegler::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    zeilen.push_back(KindZeile("vmin", ZahlAlsText(bereich_.vmin)));
    zeilen.push_back(KindZeile("vmax", ZahlAlsText(bereich_.vmax)));
    // The current value: a saved model starts where the slider stood.
    zeilen.push_back(KindZeile("V0", ZahlAlsText(Value())));
    zeilen.push_back(KindZeile("LineStep", ZahlAlsText(bereich_.LineStep)));
    zeilen.push_back(KindZeile("PageStep", ZahlAlsText(bereich_.PageStep)));
}

void TSchiebeRegler::Laden(const TGespeicherteKinder& kinder)
{
    TBauElement::Laden(kinder);
    TReglerbereich b = bereich_;
    std::string vmin = vminText, vmax = vmaxText;
    const auto lesen = [&kinder](const char* name, long double& wert, std::string* text) {
        if (!kinder.Hat(name)) return;
        wert = StrAlsZahl(kinder.Text(name));
        if (text) *text = kinder.Text(name);
    };
    lesen("vmin", b.vmin, &vmin);
    lesen("vmax", b.vmax, &vmax);
    lesen("V0", b.V0, nullptr);
    lesen("LineStep", b.LineStep, nullptr);
    lesen("PageStep", b.PageStep, nullptr);
    b.Pruefen();
    vminText = vmin;
    vmaxText = vmax;
    hatTaste_ = true;
    BereichSetzen(b);
}

void TSchiebeRegler::GetEigenschaften(TEigenschaften& editor) const
{
    TBauElement::GetEigenschaften(editor);
    editor.Schreiben("vmin", ZahlAlsText(bereich_.vmin));
    editor.Schreiben("vmax", ZahlAlsText(bereich_.vmax));
    editor.Schreiben("V0", ZahlAlsText(bereich_.V0));
    editor.Schreiben(SchluesselLineStep, ZahlAlsText(bereich_.LineStep));
    editor.Schreiben(SchluesselPageStep, ZahlAlsText(bereich_.PageStep));
}

bool TSchiebeRegler::SetEigenschaften(const TEigenschaften& editor)
{
    TReglerbereich b;
    b.vmin = StrAlsZahl(editor.Lesen("vmin"));
    b.vmax = StrAlsZahl(editor.Lesen("vmax"));
    b.V0 = StrAlsZahl(editor.Lesen("V0"));
    b.LineStep = StrAlsZahl(editor.Lesen(SchluesselLineStep));
    b.PageStep = StrAlsZahl(editor.Lesen(SchluesselPageStep));
    b.Pruefen();
    if (!TBauElement::SetEigenschaften(editor)) return false;
    vminText = editor.Lesen("vmin");
    vmaxText = editor.Lesen("vmax");
    BereichSetzen(b);
    return true;
}

void TSchiebeRegler::Umbenannt(const std::string& /*alt*/)
{
    hatTaste_ = true;
    if (Schaltung) Reglerverwaltung(*Schaltung).TasteVergeben(*this);
    VChange();
}

void TSchiebeRegler::Eingefuegt()
{
    if (hatTaste_) Reglerverwaltung(*Schaltung).TasteVergeben(*this);
}

void TSchiebeRegler::Entnommen() { Reglerverwaltung(*Schaltung).TasteLoeschen(*this); }

// ---- TReglerverwaltung ----

TSchiebeRegler* TReglerverwaltung::Taste(char buchstabe) const
{
    if (buchstabe < 'a' || buchstabe > 'z') return nullptr;
    return tasten_[static_cast<std::size_t>(buchstabe - 'a')];
}

void TReglerverwaltung::TasteVergeben(TSchiebeRegler& regler)
{
    // A renamed slider keeps no key of its former name.
    TasteLoeschen(regler);
    if (const int b = Buchstabe(regler.TypLabel.Bezeichner); b >= 0) tasten_[static_cast<std::size_t>(b)] = &regler;
}

void TReglerverwaltung::TasteLoeschen(const TSchiebeRegler& regler)
{
    for (auto& eintrag : tasten_)
        if (eintrag == &regler) eintrag = nullptr;
}

void TReglerverwaltung::Anordnen(const TSchiebeRegler* ohne)
{
    int x = Start;
    for (const auto& e : schaltung_.Elemente())
        if (auto* regler = dynamic_cast<TSchiebeRegler*>(e.get()); regler && regler != ohne) {
            regler->TrackBarLinks = x;
            x += TSchiebeRegler::TrackBarBreite + 15;
        }
}

TReglerverwaltung& Reglerverwaltung(TSchaltung& schaltung) { return schaltung.Teile.Holen<TReglerverwaltung>(); }

// ---- moving ----

bool ReglerStellen(TDokument& dokument, TSchiebeRegler& regler, int position)
{
    position = std::clamp(position, 0, regler.Maximum());
    if (position == regler.Position()) return false;
    // A run reads the value from its next evaluation on; the run refuses edits of the model, and
    // the user must not be refused here.
    if (dokument.Schaltung().LaufAktiv()) {
        regler.PositionSetzen(position);
        return true;
    }
    return dokument.Ausfuehren(std::make_unique<TReglerStellen>(regler, position));
}

bool ReglerTaste(TDokument& dokument, char zeichen)
{
    const bool klein = zeichen >= 'a' && zeichen <= 'z';
    if (!klein && !(zeichen >= 'A' && zeichen <= 'Z')) return false;
    TSchiebeRegler* regler = Reglerverwaltung(dokument.Schaltung()).Taste(klein ? zeichen : static_cast<char>(zeichen - 'A' + 'a'));
    if (!regler) return false;
    const TReglerbereich& b = regler->Bereich();
    const long double schritt = klein ? -b.LineStep : b.LineStep;
    const long double ziel = std::rint((regler->Value() + schritt - b.vmin) / b.LineStep);
    // At either end the slider stays there.
    ReglerStellen(dokument, *regler, static_cast<int>(std::clamp<long double>(ziel, 0, regler->Maximum())));
    return true;
}

TReglerStellen::TReglerStellen(TSchiebeRegler& regler, int position) : regler_(&regler), neu_(position) {}

bool TReglerStellen::Ausfuehren(TDokument&)
{
    alt_ = regler_->Position();
    if (alt_ == neu_) return false;
    regler_->PositionSetzen(neu_);
    return true;
}

void TReglerStellen::Zuruecknehmen(TDokument&) { regler_->PositionSetzen(alt_); }

std::string TReglerStellen::Name() const { return "Schieberegler " + regler_->TypLabel.Bezeichner; }

bool TReglerStellen::Aufnehmen(const TBefehl& naechster)
{
    const auto* stellen = dynamic_cast<const TReglerStellen*>(&naechster);
    if (!stellen || stellen->regler_ != regler_) return false;
    neu_ = stellen->neu_;
    return true;
}

} // namespace sim

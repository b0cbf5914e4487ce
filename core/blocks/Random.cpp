#include "blocks/Random.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/LiesZahl.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Schaltung.h"

#include <cmath>

namespace sim {

namespace {

// The system's button face: the panel of a block that is not synchronous.
constexpr TFarbe FarbeKnopf = Farbwert(240, 240, 240);

struct TArt {
    const char* Name;
    const char* Label1;
    const char* Label2;  // empty: the distribution has one parameter
};

// μ, σ and λ are the Greek letters the program shows in its symbol font for "m", "s" and "l".
constexpr std::array<TArt, TRandom::AnzahlVerteilungen> Arten{{
    {"Laplace diskr.", "n", ""},
    {"Laplace stet.", "a", "b"},
    {"Bernoulli", "p", ""},
    {"Binomial", "n", "p"},
    {"Normalv.", "μ", "σ"},
    {"Poissonv.", "λ", ""},
}};

constexpr long double GroessteZahl = 4294967295.0L;  // n of "Laplace diskr." and the seed: 32 bits
constexpr long double GroessteVersuche = 1000000.0L; // n of "Binomial": the table has n + 1 entries

// A parameter edit read as the number-field reader reads a field of the main window.
long double ParameterLesen(const char* feld, const std::string& text, const std::string& bezeichner)
{
    long double wert = 0;
    if (TextAlsZahl(text, wert)) return wert;
    throw EFehler::Erweitert(EFehler(LiesZahlMeldung(feld, text, "")), " in Random " + bezeichner);
}

} // namespace

const std::array<const char*, TRandom::AnzahlVerteilungen>& TRandom::Verteilungsnamen()
{
    static const std::array<const char*, AnzahlVerteilungen> namen = [] {
        std::array<const char*, AnzahlVerteilungen> n{};
        for (std::size_t i = 0; i < n.size(); ++i) n[i] = Arten[i].Name;
        return n;
    }();
    return namen;
}

TRandom::TRandom(int x, int y, const std::string& bezeichner) : TSynchronElement(TypRandom, 0, 1, x, y, bezeichner)
{
    Hilfekontext = 1020;
    SetzeGrundgroesse(90, 120);
    Anpassen();
}

void TRandom::EinstellungSetzen(const TEinstellung& neu)
{
    einstellung_ = neu;
    if (einstellung_.Verteilung < KeineVerteilung || einstellung_.Verteilung >= AnzahlVerteilungen)
        einstellung_.Verteilung = KeineVerteilung;
    Anpassen();
}

void TRandom::Anpassen()
{
    const int v = einstellung_.Verteilung;
    Parameter1Label.Text = v == KeineVerteilung ? "" : Arten[static_cast<std::size_t>(v)].Label1;
    Parameter2Label.Text = v == KeineVerteilung ? "" : Arten[static_cast<std::size_t>(v)].Label2;
    Parameter2Sichtbar = !Parameter2Label.Text.empty();
    Farbe = einstellung_.Synchron ? FarbeHellgruen : FarbeKnopf;
}

void TRandom::Resizing()
{
    TSynchronElement::Resizing();
    const int h = Massstab().HoeheO;
    // A drop-down list is as high as its font needs (21 units), whatever height it is given.
    VerteilungCB = {Skaliere(2), Skaliere(17), Breite - Skaliere(10), Skaliere(21)};
    SynchronCB = {Skaliere(3), Skaliere(40), Skaliere(80), h};
    Parameter1Edit = {Skaliere(25), Skaliere(62), Breite - Skaliere(33), Skaliere(21)};
    Parameter2Edit = {Skaliere(25), Skaliere(85), Breite - Skaliere(33), Skaliere(21)};
    Parameter1Label.Lage = {Skaliere(3), Parameter1Edit.Oben + Skaliere(1), Skaliere(20), h};
    Parameter2Label.Lage = {Skaliere(3), Parameter2Edit.Oben + Skaliere(1), Skaliere(20), h};
}

void TRandom::ParameterFehler(const std::string& name, const std::string& bedingung) const
{
    throw EFehler(name + " in Random " + TypLabel.Bezeichner + " " + bedingung);
}

std::uint32_t TRandom::Saat() const
{
    if (Schaltung)
        if (const auto* vorgabe = Schaltung->Teile.Vorhanden<TZufallsvorgabe>(); vorgabe && vorgabe->Startwert) {
            const auto position = static_cast<std::uint32_t>(std::max(0, Schaltung->IndexVon(this)));
            return *vorgabe->Startwert + position * 0x9E3779B9u;
        }
    if (Startwert.empty()) return UhrSaat();
    long double wert = 0;
    if (!TextAlsZahl(Startwert, wert) || wert < 0 || wert > GroessteZahl || wert != std::floor(wert))
        ParameterFehler("Startwert", "muss eine ganze Zahl von 0 bis 4294967295 sein");
    return static_cast<std::uint32_t>(wert);
}

void TRandom::Init()
{
    TSynchronElement::Init();
    const std::string& id = TypLabel.Bezeichner;
    // Both are read whatever the distribution, as the edits always hold numbers.
    Parameter1 = ParameterLesen("Parameter1Edit", einstellung_.Parameter1, id);
    Parameter2 = ParameterLesen("Parameter2Edit", einstellung_.Parameter2, id);
    generator_.Saat = Saat();
    tabelle_ = {};
    const auto wahrscheinlichkeit = [this](long double p) {
        if (!(p >= 0 && p <= 1)) ParameterFehler("p", "muss zwischen 0 und 1 liegen");
    };
    switch (einstellung_.Verteilung) {
    case LaplaceDiskret: {
        const long double n = std::rint(Parameter1);
        if (n < 1) ParameterFehler("n", "muss ≥ 1 sein");
        if (n > GroessteZahl) ParameterFehler("n", "darf höchstens 4294967295 sein");
        anzahl_ = static_cast<std::uint32_t>(n);
        break;
    }
    case Bernoulli: wahrscheinlichkeit(Parameter1); break;
    case Binomial: {
        const long double n = std::rint(Parameter1);
        if (n < 0) ParameterFehler("n", "muss ≥ 0 sein");
        if (n > GroessteVersuche) ParameterFehler("n", "darf höchstens 1000000 sein");
        wahrscheinlichkeit(Parameter2);
        tabelle_ = BinomialTabelle(static_cast<int>(n), Parameter2);
        break;
    }
    case Poisson:
        if (Parameter1 < 0) ParameterFehler("λ", "muss ≥ 0 sein");
        tabelle_ = PoissonTabelle(Parameter1);
        break;
    default: break;
    }
    if (einstellung_.Synchron && einstellung_.Verteilung != KeineVerteilung) SetA(Ziehen());
}

long double TRandom::Ziehen()
{
    switch (einstellung_.Verteilung) {
    case LaplaceDiskret: return generator_.Ganzzahl(anzahl_);
    case LaplaceStetig: return Parameter1 + generator_.Gleichverteilt() * (Parameter2 - Parameter1);
    case Bernoulli: return generator_.Gleichverteilt() < Parameter1 ? 1 : 0;
    case Binomial:
    case Poisson: return tabelle_.Ziehen(generator_.Gleichverteilt());
    case Normal: {
        // The polar method; the second value of the pair is not used.
        long double p, q, w;
        do {
            p = 2 * generator_.Gleichverteilt() - 1;
            q = 2 * generator_.Gleichverteilt() - 1;
            w = p * p + q * q;
        } while (!(w > 0 && w <= 1));
        return Parameter1 + Parameter2 * p * std::sqrt(-2 * std::log(w) / w);
    }
    default: return 0;
    }
}

void TRandom::down()
{
    if (einstellung_.Synchron && einstellung_.Verteilung != KeineVerteilung) SetA(Ziehen());
}

long double TRandom::GetA() { return einstellung_.Synchron ? A[1] : Ziehen(); }

bool TRandom::NeuBeiJederAnfrage() const { return !einstellung_.Synchron && einstellung_.Verteilung != KeineVerteilung; }

void TRandom::Ausgeben(TGleichungsListe& liste)
{
    std::string zeile = GetBezeichner() + " = Zufallszahl (";
    const int v = einstellung_.Verteilung;
    if (v == KeineVerteilung) {
        zeile += "keine Verteilung gewählt";
    } else {
        zeile += std::string(Arten[static_cast<std::size_t>(v)].Name) + ", " + Parameter1Label.Text + " = " + einstellung_.Parameter1;
        if (Parameter2Sichtbar) zeile += ", " + Parameter2Label.Text + " = " + einstellung_.Parameter2;
    }
    liste.Textzeile(zeile + ")");
}

void TRandom::Store(std::vector<std::string>& zeilen) const
{
    TSynchronElement::Store(zeilen);
    zeilen.push_back(KindZeile("VerteilungCBItemIndex", std::to_string(einstellung_.Verteilung)));
    zeilen.push_back(KindZeile("synchron", JaNein(einstellung_.Synchron)));
    zeilen.push_back(KindZeile("Parameter1", einstellung_.Parameter1));
    zeilen.push_back(KindZeile("Parameter2", einstellung_.Parameter2));
    if (!Startwert.empty()) zeilen.push_back(KindZeile("Startwert", Startwert));
}

void TRandom::Laden(const TGespeicherteKinder& kinder)
{
    TSynchronElement::Laden(kinder);
    TEinstellung e = einstellung_;
    if (kinder.Hat("VerteilungCBItemIndex")) e.Verteilung = StrAlsGanzzahl(kinder.Text("VerteilungCBItemIndex"));
    if (kinder.Hat("synchron")) e.Synchron = LiesJaNein(kinder.Text("synchron"));
    if (kinder.Hat("Parameter1")) e.Parameter1 = kinder.Text("Parameter1");
    if (kinder.Hat("Parameter2")) e.Parameter2 = kinder.Text("Parameter2");
    Startwert = kinder.Text("Startwert");
    EinstellungSetzen(e);
}

void TRandom::GetEigenschaften(TEigenschaften& editor) const
{
    TSynchronElement::GetEigenschaften(editor);
    JaNeinSchreiben(editor, "synchron", einstellung_.Synchron);
    editor.Schreiben("Parameter1", einstellung_.Parameter1);
    editor.Schreiben("Parameter2", einstellung_.Parameter2);
    editor.Schreiben("Startwert", Startwert);
}

bool TRandom::SetEigenschaften(const TEigenschaften& editor)
{
    // Every row read before anything is applied: a refused "synchron" changes nothing.
    TEinstellung e = einstellung_;
    e.Synchron = JaNeinLesen(editor, "synchron");
    e.Parameter1 = editor.Lesen("Parameter1");
    e.Parameter2 = editor.Lesen("Parameter2");
    if (!TSynchronElement::SetEigenschaften(editor)) return false;
    Startwert = editor.Lesen("Startwert");
    EinstellungSetzen(e);
    return true;
}

} // namespace sim

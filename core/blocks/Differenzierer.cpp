#include "blocks/Differenzierer.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "blocks/Integrierer.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"

#include <algorithm>

namespace sim {

namespace {

constexpr const char* AnzahlSchluessel = "Anzahl benutzter Werte";
constexpr const char* BeidseitigSchluessel = "beidseitige Ausgleichsgerade";
constexpr const char* ErsteSteigungSchluessel = "ersteSteigung";

// "Anzahl benutzter Werte" as given: raised to 2, refused beyond the maximum.
int AnzahlGelesen(const std::string& text)
{
    const int n = std::max(2, static_cast<int>(StrAlsGanzzahl(text)));
    if (n > TDifferenzierer::MaxAnzahlWerte)
        throw EFehler(std::string(AnzahlSchluessel) + " " + std::to_string(n) + " ist zu groß (höchstens " +
                      std::to_string(TDifferenzierer::MaxAnzahlWerte) + ")");
    return n;
}

} // namespace

TDifferenzierer::TDifferenzierer(int x, int y, const std::string& bezeichner)
    : TSynchronElement(TypDifferenzierer, 1, 1, x, y, bezeichner)
{
    GetAIstA1 = true;
    Hilfekontext = 1018;
    Eingaenge[1]->Beschriftung = "o f(t)";
    Ausgaenge[1]->Beschriftung = "f'(t) o";
    SetzeGrundgroesse(90, 50);
}

long double TDifferenzierer::Steigung(int a) const
{
    const int n = AnzahlWerte;
    long double s1 = 0, s2 = 0;
    for (int j = 0; j < n; ++j) {
        const long double v = Puffer.Get(j + a);
        s1 += v;
        s2 += (j + 1) * v;
    }
    const long double nn = n;
    return (12 * s2 - 6 * (nn + 1) * s1) / (nn * Laufzustand().deltaT * (nn - 1) * (nn + 1));
}

void TDifferenzierer::Init()
{
    TSynchronElement::Init();
    TBauElement* quelle = Quellblock(1);
    if (quelle == nullptr) EingangOffen(1);
    const int n = AnzahlWerte;
    Puffer.Groesse = 2; // a look-ahead of the last run may have enlarged it
    Puffer.Mindestens(n);
    SetA(ersteSteigung);
    Vorausberechenbar = BeidseitigeSteigung && quelle->CanRandomAccess(Vorlauf());
    const long double dt = Laufzustand().deltaT;
    if (Vorausberechenbar) {
        for (int k = 1; k <= n - 1; ++k) Puffer.Put(quelle->GetfutA(k));
    } else {
        // The history a line of slope ersteSteigung would have left before the start value, so
        // that the first slopes are ersteSteigung (older values are lower for a positive slope).
        const long double y0 = quelle->GetfutA(0);
        for (int k = n - 1; k >= 1; --k) Puffer.Put(y0 - k * ersteSteigung * dt);
    }
}

void TDifferenzierer::down()
{
    TBauElement* quelle = Quellblock(1);
    if (BeidseitigeSteigung && quelle != nullptr && quelle->Vorausberechenbar)
        Puffer.Put(quelle->GetfutA(Puffer.Groesse - AnzahlWerte / 2 - 1));
    else
        Puffer.Put(Eingangswerte[1]);
    SetA(Steigung(0));
}

long double TDifferenzierer::GetfutA(int a) { return Steigung(a); }

bool TDifferenzierer::CanRandomAccess(int a)
{
    // Asked again while the question runs through its source, the source depends on this
    // block's own look-ahead (a loop through it): that cannot be computed ahead, and asking on
    // would never end.
    if (!BeidseitigeSteigung || fragt_) return false;
    StapelPruefen(); // asked along a chain of blocks
    TBauElement* quelle = Quellblock(1);
    const int weit = a + Vorlauf();
    fragt_ = true;
    const bool moeglich = quelle != nullptr && quelle->CanRandomAccess(weit);
    fragt_ = false;
    if (!moeglich) return false;
    Puffer.Mindestens(AnzahlWerte + a);
    for (int k = 1; k <= weit; ++k) Puffer.Put(quelle->GetfutA(k));
    // The history changed: future values read before are void, and so is what was said ahead.
    WerteGeaendert();
    ++Vorausstand;
    return true;
}

void TDifferenzierer::Resizing()
{
    TSynchronElement::Resizing();
    Ausgaenge[1]->Links = Breite - Skaliere(25);
}

void TDifferenzierer::Ausgeben(TGleichungsListe& liste)
{
    const TTermZeiger ableitung = DnachDt(), f = EingangsTermVon(1);
    liste.Schreibe(GetBezeichner() + " = ");
    liste.SchreibeTerm(ableitung.get());
    liste.SchreibeTerm(f.get());
    liste.Schreibe(" ; Anzahl herangezogener Werte = " + std::to_string(AnzahlWerte));
    liste.Schreibe(" ; beidseitige Ausgleichsgerade = " + JaNein(BeidseitigeSteigung));
    liste.NeueZeile();
}

void TDifferenzierer::Store(std::vector<std::string>& zeilen) const
{
    TSynchronElement::Store(zeilen);
    zeilen.push_back(KindZeile("AnzahlWerte", std::to_string(AnzahlWerte)));
    zeilen.push_back(KindZeile("BeidseitigeSteigung", BoolText(BeidseitigeSteigung)));
}

void TDifferenzierer::Laden(const TGespeicherteKinder& kinder)
{
    TSynchronElement::Laden(kinder);
    // A count below 2 would divide the slope by zero; such a file is read as 2.
    if (kinder.Hat("AnzahlWerte")) AnzahlWerte = AnzahlGelesen(kinder.Text("AnzahlWerte"));
    if (kinder.Hat("BeidseitigeSteigung")) BeidseitigeSteigung = LiesBool(kinder.Text("BeidseitigeSteigung"));
}

void TDifferenzierer::GetEigenschaften(TEigenschaften& editor) const
{
    TSynchronElement::GetEigenschaften(editor);
    editor.Schreiben(AnzahlSchluessel, std::to_string(AnzahlWerte));
    JaNeinSchreiben(editor, BeidseitigSchluessel, BeidseitigeSteigung);
    editor.Schreiben(ErsteSteigungSchluessel, ZahlAlsText(ersteSteigung));
}

bool TDifferenzierer::SetEigenschaften(const TEigenschaften& editor)
{
    const int anzahl = AnzahlGelesen(editor.Lesen(AnzahlSchluessel)); // a refused count changes nothing
    const bool ok = TSynchronElement::SetEigenschaften(editor);
    AnzahlWerte = anzahl;
    BeidseitigeSteigung = JaNeinLesen(editor, BeidseitigSchluessel);
    ersteSteigung = StrAlsZahl(editor.Lesen(ErsteSteigungSchluessel));
    return ok;
}

} // namespace sim

#include "blocks/Gleichung.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"

namespace sim {

namespace {

// Opposite signs, neither zero: compared by sign, since the product of two tiny differences
// underflows to 0 and that of two huge ones overflows.
bool Vorzeichenwechsel(long double a, long double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

// The same sign or one of them zero, as the product >= 0 says (false for NaN).
bool GleichesVorzeichen(long double a, long double b) { return (a >= 0 && b >= 0) || (a <= 0 && b <= 0); }

// Clears the search flag however the search ends: a raised error must not leave the output
// showing a stale trial value.
struct TSuche {
    bool& flag;
    explicit TSuche(bool& f) : flag(f) { flag = true; }
    ~TSuche() { flag = false; }
};

} // namespace

TGleichung::TGleichung(int x, int y, const std::string& bezeichner) : TBauElement(TypGleichung, 2, 1, x, y, bezeichner)
{
    Hilfekontext = 1030;
    Eingaenge[2]->Beschriftung = std::string(1, 'x');
}

bool TGleichung::SetztVoraus(const TElementBasis*) const { return false; }

void TGleichung::EpsilonUngueltig() const
{
    throw EFehler("epsilon muss in Gleichung " + TypLabel.Bezeichner + " größer als 0 sein");
}

void TGleichung::Init()
{
    TElement::Init();
    Loesung = yMin;
    Probewert = yMin;
    runden_ = 0;
    genauigkeitGemeldet_ = false;
    if (!(epsilon > 0)) EpsilonUngueltig();
    // Input 2 may stay open (the equation is then input 1 = 0); input 1 is the equation.
    if (Eingaenge[1]->Offen()) {
        if (AusgangBenutzt[1]) EingangOffen(1);
        return;
    }
    if (!Laufzustand().StartInit) return;
    long double unten = 0, oben = 0;
    {
        TSuche suche(LoeseGerade);
        unten = Differenz(yMin);
        oben = Differenz(yMax);
    }
    WerteGeaendert();
    // An exact root at a bound is a solution.
    if (critical && !Vorzeichenwechsel(unten, oben) && unten != 0 && oben != 0 && Schaltung)
        Schaltung->Melden("Gleichung " + TypLabel.Bezeichner + " kann evt. nicht gelöst werden");
}

long double TGleichung::Differenz(long double y)
{
    Probewert = y;
    WerteGeaendert(); // the blocks in the loop read the new trial value
    const long double links = Eingangswert(1);
    const long double rechts = Eingaenge[2]->Offen() ? 0 : Eingangswert(2);
    return links - rechts;
}

bool TGleichung::Abgebrochen()
{
    if (Schaltung == nullptr) return false;
    if (++runden_ % RundenJeNachrichten == 0)
        if (TLaufUmgebung* umgebung = Schaltung->Laufumgebung()) umgebung->NachrichtenVerarbeiten();
    // Only a stop of the running run: after one, the values shown with "Debug" are still solved.
    return Schaltung->LaufAktiv() && Schaltung->Lauf.Abbruch;
}

long double TGleichung::GetA()
{
    if (LoeseGerade) return Probewert;
    if (Eingaenge[1]->Offen()) EingangOffen(1);
    long double ergebnis = 0;
    {
        TSuche suche(LoeseGerade);
        ergebnis = Suchen();
    }
    Loesung = ergebnis;
    Probewert = ergebnis;
    A[1] = ergebnis;
    WerteGeaendert(); // the output now shows the solution, not the last trial value
    return ergebnis;
}

long double TGleichung::Suchen()
{
    // An epsilon of 0 would never let the bracket grow; the properties refuse it, a model file
    // may still hold it.
    if (!(epsilon > 0)) EpsilonUngueltig();

    // Bracketing: grow the distances below and above the last solution in turn until the
    // difference changes sign or both ends sit at the interval's bounds. This ends for any
    // epsilon > 0: the distances grow geometrically.
    long double dl = epsilon, du = epsilon;
    long double lo = 0, hi = 0, dlo = 0, dhi = 0;
    bool gefunden = false;
    for (int runde = 1;; ++runde) {
        lo = Loesung - dl;
        const bool untenBegrenzt = lo < yMin;
        if (untenBegrenzt) lo = yMin;
        hi = Loesung + du;
        const bool obenBegrenzt = hi > yMax;
        if (obenBegrenzt) hi = yMax;
        dlo = Differenz(lo);
        if (dlo == 0) return lo;
        dhi = Differenz(hi);
        if (dhi == 0) return hi;
        if (Vorzeichenwechsel(dlo, dhi)) {
            gefunden = true;
            break;
        }
        if (untenBegrenzt && obenBegrenzt) break;
        if (Abgebrochen()) return (lo + hi) / 2;
        (runde % 2 == 1 ? dl : du) *= 1.25L;
    }
    if (!gefunden) {
        if (critical) {
            const TLaufzustand& lauf = Laufzustand();
            throw EFehler("Gleichung " + TypLabel.Bezeichner + " bei t = " + ZahlAlsText(lauf.tAnfang + lauf.SchrittNr * lauf.deltaT) +
                          " nicht gelöst. Intervall?");
        }
        return (lo + hi) / 2;
    }

    // Bisection, compared with the difference at the bracket's lower end. It ends at the latest
    // when no number lies between the ends any more (an epsilon below the spacing of long double
    // numbers at the root).
    do {
        const long double mitte = (lo + hi) / 2;
        if (mitte == lo || mitte == hi) {
            if (!genauigkeitGemeldet_ && Schaltung) {
                genauigkeitGemeldet_ = true;
                Schaltung->Melden("Gleichung " + TypLabel.Bezeichner + ": epsilon = " + ZahlAlsText(epsilon) +
                                  " ist feiner als die Rechengenauigkeit bei y = " + ZahlAlsText(mitte) +
                                  "; die Lösung ist so genau wie möglich.");
            }
            break;
        }
        if (GleichesVorzeichen(Differenz(mitte), dlo)) lo = mitte;
        else hi = mitte;
        if (Abgebrochen()) break;
    } while (hi - lo >= epsilon);
    return (lo + hi) / 2;
}

void TGleichung::Einordnen(std::vector<TBauElement*>& liste)
{
    if (Eingeordnet) return;
    liste.push_back(this);
    Eingeordnet = true;
}

void TGleichung::Ausgeben(TGleichungsListe& liste)
{
    liste.Schreibe("Gleichung " + GetBezeichner());
    if (const TTermZeiger links = EingangsTermVon(1)) {
        liste.Schreibe(" ist Lösung der Gleichung ");
        liste.SchreibeTerm(links.get());
        liste.Schreibe(" = ");
        if (const TTermZeiger rechts = EingangsTermVon(2)) liste.SchreibeTerm(rechts.get());
        else liste.Schreibe("0");
    }
    liste.NeueZeile();
}

void TGleichung::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    zeilen.push_back(KindZeile("yMin", ZahlAlsText(yMin)));
    zeilen.push_back(KindZeile("yMax", ZahlAlsText(yMax)));
    zeilen.push_back(KindZeile("epsilon", ZahlAlsText(epsilon)));
    zeilen.push_back(KindZeile("critical", BoolText(critical)));
}

void TGleichung::Laden(const TGespeicherteKinder& kinder)
{
    TBauElement::Laden(kinder);
    if (kinder.Hat("yMin")) yMin = StrAlsZahl(kinder.Text("yMin"));
    if (kinder.Hat("yMax")) yMax = StrAlsZahl(kinder.Text("yMax"));
    if (kinder.Hat("epsilon")) epsilon = StrAlsZahl(kinder.Text("epsilon"));
    if (kinder.Hat("critical")) critical = LiesBool(kinder.Text("critical"));
}

void TGleichung::GetEigenschaften(TEigenschaften& editor) const
{
    TBauElement::GetEigenschaften(editor);
    editor.Schreiben("yMin", ZahlAlsText(yMin));
    editor.Schreiben("yMax", ZahlAlsText(yMax));
    editor.Schreiben("epsilon", ZahlAlsText(epsilon));
    JaNeinSchreiben(editor, "critical", critical);
}

bool TGleichung::SetEigenschaften(const TEigenschaften& editor)
{
    long double unten = 0, oben = 0, eps = 0;
    bool kritisch = true;
    try {
        unten = StrAlsZahl(editor.Lesen("yMin"));
        oben = StrAlsZahl(editor.Lesen("yMax"));
        eps = StrAlsZahl(editor.Lesen("epsilon"));
        kritisch = JaNeinLesen(editor, "critical");
        if (!(eps > 0)) EpsilonUngueltig();
    } catch (const EFehler& fehler) {
        if (Schaltung) Schaltung->Melden(fehler.what());
        return false;
    }
    if (!TBauElement::SetEigenschaften(editor)) return false;
    yMin = unten;
    yMax = oben;
    epsilon = eps;
    critical = kritisch;
    return true;
}

} // namespace sim

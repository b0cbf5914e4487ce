#include "blocks/Gleichung.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "blocks/Funktion.h"
#include "expressions/Formeltext.h"
#include "expressions/Variable.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"

#include <typeinfo>

namespace sim {

namespace {

// Opposite signs, neither zero: compared by sign, since the product of two tiny differences
// underflows to 0 and that of two huge ones overflows.
bool Vorzeichenwechsel(long double a, long double b) { return (a < 0 && b > 0) || (a > 0 && b < 0); }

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
    direkt_ = TDirektweg{}; // the functions' formulas are new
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
        QuellenHolen();
        unten = Differenz(yMin);
        oben = Differenz(yMax);
    }
    // An exact root at a bound is a solution.
    if (critical && !Vorzeichenwechsel(unten, oben) && unten != 0 && oben != 0 && Schaltung)
        Schaltung->Melden("Gleichung " + TypLabel.Bezeichner + " kann evt. nicht gelöst werden");
}

void TGleichung::QuellenHolen()
{
    links_ = Eingaenge[1]->Quelle();
    if (links_ == nullptr) EingangOffen(1);
    rechts_ = Eingaenge[2]->Quelle();
    const auto* f = dynamic_cast<const TFunktion*>(&links_->Besitzer());
    if (direkt_.verdrahtung != Verdrahtungsstand || !f || direkt_.formel != f->T.get()) DirektwegBauen();
}

void TGleichung::DirektwegBauen()
{
    direkt_ = TDirektweg{};
    direkt_.verdrahtung = Verdrahtungsstand;
    // Only the plain function block's value is exactly its formula (a derived block computes
    // otherwise), and only the fast run takes shortcuts; an open input is left to the block,
    // which raises it.
    TBauElement& quelle = links_->Besitzer();
    auto* f = dynamic_cast<TFunktion*>(&quelle);
    const bool schnell = Schaltung == nullptr || Schaltung->Laufart() == TLaufart::Schnell;
    if (!f || typeid(*f) != typeid(TFunktion) || links_->Nummer != 1 || !f->T || !schnell) return;
    TTermZeiger baum = f->T->Kopie();
    std::size_t k = 0;
    for (int i = 1; i <= f->AnzahlEingaenge; ++i) {
        const TAusgang* q = f->Eingaenge[static_cast<std::size_t>(i)]->Quelle();
        if (q == nullptr) return;
        const std::string kennung = std::string("x") + HexZiffer(i);
        const TBauElement& block = q->Besitzer();
        if (&block == this) {
            baum = baum->Ersetze(TVariable(kennung, i), TWertVerweis(kennung, &Probewert));
        } else if (q->Nummer == 1 && block.GetAIstA1) {
            baum = baum->Ersetze(TVariable(kennung, i), TWertVerweis(kennung, &block.A[1]));
        } else {
            direkt_.quellen[static_cast<std::size_t>(i)] = q;
            direkt_.gelesen[k++] = i;
        }
    }
    direkt_.formel = f->T.get();
    direkt_.baum = std::move(baum);
}

bool TGleichung::NachrichtenVerarbeiten()
{
    if (Schaltung == nullptr) return false;
    if (TLaufUmgebung* umgebung = Schaltung->Laufumgebung()) umgebung->NachrichtenVerarbeiten();
    QuellenHolen();
    // Only a stop of the running run: after one, the values shown with "Debug" are still solved.
    return Schaltung->LaufAktiv() && Schaltung->Lauf.Abbruch;
}

long double TGleichung::GetA()
{
    if (LoeseGerade) return Probewert;
    long double ergebnis = 0;
    {
        TSuche suche(LoeseGerade);
        QuellenHolen();
        ergebnis = Suchen();
    }
    Loesung = ergebnis;
    Probewert = ergebnis;
    A[1] = ergebnis;
    return ergebnis;
}

long double TGleichung::Suchen()
{
    // An epsilon of 0 would never let the bracket grow; the properties refuse it, a model file
    // may still hold it.
    const long double eps = epsilon, unten = yMin, oben = yMax, start = Loesung;
    if (!(eps > 0)) EpsilonUngueltig();

    // Bracketing: grow the distances below and above the last solution in turn until the
    // difference changes sign or both ends sit at the interval's bounds. This ends for any
    // epsilon > 0: the distances grow geometrically. (Locals, not members: the evaluations
    // between them may change any member as far as the compiler knows.)
    long double dl = eps, du = eps, lo = 0, hi = 0;
    bool untenNegativ = false;
    bool gefunden = false;
    for (bool ungerade = true;; ungerade = !ungerade) {
        lo = start - dl;
        const bool untenBegrenzt = lo < unten;
        if (untenBegrenzt) lo = unten;
        hi = start + du;
        const bool obenBegrenzt = hi > oben;
        if (obenBegrenzt) hi = oben;
        // Only the sign of the lower difference outlives the next evaluation: on x87 a long
        // double kept across the call goes to memory and back on every round.
        const long double dlo = Differenz(lo);
        if (dlo == 0) return lo;
        const bool loNegativ = dlo < 0, loPositiv = dlo > 0;
        const long double dhi = Differenz(hi);
        if (dhi == 0) return hi;
        if ((loNegativ && dhi > 0) || (loPositiv && dhi < 0)) {
            gefunden = true;
            untenNegativ = loNegativ;
            break;
        }
        if (untenBegrenzt && obenBegrenzt) break;
        if (Runde()) return (lo + hi) / 2;
        if (ungerade) dl *= 1.25L;
        else du *= 1.25L;
    }
    if (!gefunden) {
        if (critical) {
            const TLaufzustand& lauf = Laufzustand();
            throw EFehler("Gleichung " + TypLabel.Bezeichner + " bei t = " + ZahlAlsText(lauf.tAnfang + lauf.SchrittNr * lauf.deltaT) +
                          " nicht gelöst. Intervall?");
        }
        return (lo + hi) / 2;
    }

    // Bisection: the lower end moves while the difference has the sign it has there (or is 0;
    // NaN moves the upper end, as a product >= 0 decides). It ends at the latest when no number
    // lies between the ends any more (an epsilon below the spacing of long double numbers at the
    // root).
    do {
        const long double mitte = (lo + hi) / 2;
        if (mitte == lo || mitte == hi) {
            GenauigkeitMelden(mitte);
            break;
        }
        const long double d = Differenz(mitte);
        if (untenNegativ ? d <= 0 : d >= 0) lo = mitte;
        else hi = mitte;
        if (Runde()) break;
    } while (hi - lo >= eps);
    return (lo + hi) / 2;
}

void TGleichung::GenauigkeitMelden(long double y)
{
    if (genauigkeitGemeldet_ || !Schaltung) return;
    genauigkeitGemeldet_ = true;
    Schaltung->Melden("Gleichung " + TypLabel.Bezeichner + ": epsilon = " + ZahlAlsText(epsilon) +
                      " ist feiner als die Rechengenauigkeit bei y = " + ZahlAlsText(y) + "; die Lösung ist so genau wie möglich.");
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

#include "blocks/Aggregierer.h"

#include "base/Dateiwerte.h"
#include "base/Fehler.h"
#include "base/Massstab.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "model/Eigenschaften.h"
#include "model/Elementtypen.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "model/Schaltung.h"
#include "model/Simulationslauf.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sim {

namespace {

// A range over a step of 0.1 or 0.3 is no whole number in binary (0.6/0.1 is 5.999…): the count
// of steps is taken up to this relative tolerance, so that 0.1 … 0.7 has its 7 points.
constexpr long double Toleranz = 1E-9L;
// More steps than this cannot be swept in any time, and would overflow the count.
constexpr long double MaxSchritte = 1E15L;

// Keeps the sweep mark set while a sweep runs, however it ends.
struct TMarke {
    bool& marke;
    explicit TMarke(bool& m) : marke(m) { marke = true; }
    ~TMarke() { marke = false; }
};

} // namespace

TRaster TRaster::Aus(long double von, long double bis, long double h, const std::string& name, const std::string& block)
{
    if (!(h > 0)) throw EFehler("In Aggregierer " + block + " muss " + name + " Schrittweite größer als 0 sein");
    if (!(bis >= von)) throw EFehler("In Aggregierer " + block + " darf " + name + " bis nicht kleiner als " + name + " von sein");
    const long double r = (bis - von) / h;
    if (!(r <= MaxSchritte)) throw EFehler("In Aggregierer " + block + " ergibt " + name + " Schrittweite zu viele Gitterpunkte");
    TRaster raster;
    raster.von = von;
    raster.bis = bis;
    raster.h = h;
    const long double toleranz = Toleranz * std::max(1.0L, std::fabs(r));
    raster.n = static_cast<long long>(std::trunc(r + toleranz));
    raster.rest = r - static_cast<long double>(raster.n) > toleranz;
    return raster;
}

long double TRaster::Punkt(long long i) const
{
    if (i > n || (i == n && !rest)) return bis;
    return von + static_cast<long double>(i) * h;
}

TAggregierer::TAggregierer(int x, int y, const std::string& bezeichner) : TBauElement(TypAggregierer, 1, 2, x, y, bezeichner)
{
    Hilfekontext = 1063;
    SetzeGrundgroesse(80, 100);
}

std::string TAggregierer::XBereichText() const
{
    return ParameterNameX + "=" + ZahlAlsText(xvon) + ".." + ZahlAlsText(xbis) + "(" + ZahlAlsText(xSchrittweite) + ")";
}

std::string TAggregierer::YBereichText() const
{
    return ParameterNameY + "=" + ZahlAlsText(yvon) + ".." + ZahlAlsText(ybis) + "(" + ZahlAlsText(ySchrittweite) + ")";
}

void TAggregierer::Init()
{
    TBauElement::Init();
    merker_.Vergessen();
    if (AggregatTypItemIndex < 0 || AggregatTypItemIndex >= static_cast<int>(AggregatTypen.size()))
        throw EFehler("AggregatTyp nicht gewählt in " + TypLabel.Bezeichner);
    art_ = static_cast<TArt>(AggregatTypItemIndex);
    TRaster::Aus(xvon, xbis, xSchrittweite, ParameterNameX, TypLabel.Bezeichner);
    if (Dimension() == 2) TRaster::Aus(yvon, ybis, ySchrittweite, ParameterNameY, TypLabel.Bezeichner);
}

bool TAggregierer::SetztVoraus(const TElementBasis*) const { return false; }

std::string TAggregierer::AusgangsnameVon(int nummer) const
{
    if (nummer == 2) return ParameterNameX;
    if (nummer == 3) return ParameterNameY;
    return GetBezeichner();
}

bool TAggregierer::Abgebrochen()
{
    if (Schaltung == nullptr) return false;
    if (++punkte_ % PunkteJeNachrichten == 0)
        if (TLaufUmgebung* umgebung = Schaltung->Laufumgebung()) umgebung->NachrichtenVerarbeiten();
    // Only a stop of the running run: after one, the values shown with "Debug" are still swept.
    abgebrochen_ = abgebrochen_ || (Schaltung->LaufAktiv() && Schaltung->Lauf.Abbruch);
    return abgebrochen_;
}

long double TAggregierer::Wert(long double x, long double y)
{
    A[2] = x;
    if (Dimension() == 2) A[3] = y;
    // What reads the parameters computes anew; what the input computes from outside the loop
    // stays remembered across the grid.
    if (Schaltung) Schaltung->AusgaengeGeaendert(*this);
    else WerteGeaendert();
    return Eingangswert(1);
}

long double TAggregierer::GetA()
{
    if (merker_.Gueltig()) return merker_.Wert();
    // Output 1 wired back into the input would sweep inside its own sweep without end.
    if (sweep_)
        throw EFehler("Aggregierer " + TypLabel.Bezeichner + " liest sein eigenes Ergebnis (Ausgang 1 führt zu seinem Eingang zurück)");
    const std::uint64_t stand = Wertstand;
    abgebrochen_ = false;
    long double ergebnis = 0;
    {
        TMarke marke(sweep_);
        ergebnis = Sweep();
    }
    A[1] = ergebnis;
    // The parameters rest at their last values, which is what the readers of them last computed
    // from. Sweeping again would give the same value and leave the parameters where they are,
    // unless something else changed a value meanwhile (a slider moved while messages were
    // processed): then the stand has moved and the value is not remembered.
    return merker_.Merken(WertMerkbar, ergebnis, stand);
}

bool TAggregierer::WerteVergessen() { return merker_.Vergessen(); }

long double TAggregierer::Sweep()
{
    const TRaster rx = TRaster::Aus(xvon, xbis, xSchrittweite, ParameterNameX, TypLabel.Bezeichner);
    const bool zwei = Dimension() == 2;
    const TRaster ry = zwei ? TRaster::Aus(yvon, ybis, ySchrittweite, ParameterNameY, TypLabel.Bezeichner) : TRaster{yvon, yvon, 1, 0, false};
    if (art_ == TArt::Integral) {
        const long double wert = zwei ? Integral2D(rx, ry) : Integral1D(rx);
        return abgebrochen_ ? 0 : wert;
    }
    switch (art_) {
    case TArt::Maximum: Akkumulator = std::numeric_limits<long double>::lowest(); break;
    case TArt::Minimum: Akkumulator = std::numeric_limits<long double>::max(); break;
    default: Akkumulator = 0; break;
    }
    for (long long i = 0; i <= rx.n; ++i)
        for (long long j = 0; j <= ry.n; ++j) {
            const long double v = Wert(rx.Punkt(i), ry.Punkt(j));
            switch (art_) {
            case TArt::Maximum: Akkumulator = std::max(Akkumulator, v); break;
            case TArt::Minimum: Akkumulator = std::min(Akkumulator, v); break;
            default: Akkumulator += v; break;
            }
            if (Abgebrochen()) return 0;
        }
    if (art_ == TArt::Mittelwert)
        Akkumulator /= static_cast<long double>(rx.n + 1) * static_cast<long double>(ry.n + 1);
    return Akkumulator;
}

long double TAggregierer::Integral1D(const TRaster& x)
{
    // Simpson's rule over an even number of whole steps, the trapezoidal rule over an odd one;
    // a remainder up to bis by the trapezoid over its true width.
    const long long n = x.n;
    long double erster = 0, letzter = 0, ungerade = 0, gerade = 0;
    for (long long k = 0; k <= n; ++k) {
        const long double v = Wert(x.Punkt(k), 0);
        if (k == 0) erster = v;
        if (k == n) letzter = v;
        if (k > 0 && k < n) (k % 2 == 1 ? ungerade : gerade) += v;
        if (Abgebrochen()) return 0;
    }
    long double summe = 0;
    if (n > 0 && n % 2 == 0) summe = x.h / 3 * (erster + letzter + 4 * ungerade + 2 * gerade);
    else if (n > 0) summe = x.h / 2 * (erster + letzter + 2 * (ungerade + gerade));
    if (x.rest) {
        const long double ende = Wert(x.bis, 0);
        summe += (x.bis - x.Punkt(n)) * (letzter + ende) / 2;
    }
    return summe;
}

namespace {

// The weight of point i of the trapezoidal rule: half the widths of its two neighbouring
// intervals. Whole steps count as h exactly, the remainder by its true width.
long double Gewicht(const TRaster& r, long long i)
{
    const long long letzter = r.n + (r.rest ? 1 : 0);
    const auto breite = [&](long long intervall) -> long double {
        if (intervall < 0 || intervall >= letzter) return 0;
        return intervall < r.n ? r.h : r.bis - r.Punkt(r.n);
    };
    return (breite(i - 1) + breite(i)) / 2;
}

} // namespace

long double TAggregierer::Integral2D(const TRaster& x, const TRaster& y)
{
    // The trapezoidal rule on the grid; its last column and row end exactly at bis.
    const long long mx = x.n + (x.rest ? 1 : 0), my = y.n + (y.rest ? 1 : 0);
    long double summe = 0;
    for (long long i = 0; i <= mx; ++i) {
        long double spalte = 0;
        for (long long j = 0; j <= my; ++j) {
            spalte += Gewicht(y, j) * Wert(x.Punkt(i), y.Punkt(j));
            if (Abgebrochen()) return 0;
        }
        summe += Gewicht(x, i) * spalte;
    }
    return summe;
}

void TAggregierer::Resizing()
{
    TBauElement::Resizing();
    const int o = Massstab().HoeheO;
    AggregatTypCB = {Skaliere(2), Hoehe - Skaliere(25), Breite - Skaliere(7), Skaliere(21)};
    XBereichLabel = {Skaliere(9), Skaliere(30), Breite - Skaliere(19), o};
    YBereichLabel = {Skaliere(9), Skaliere(45), Breite - Skaliere(19), o};
    ParameterPlusLabel = {Breite - Skaliere(8), Skaliere(15 * (AnzahlAusgaenge + 1)), Skaliere(6), o};
}

void TAggregierer::Ausgeben(TGleichungsListe& liste)
{
    const int index = std::clamp(AggregatTypItemIndex, 0, static_cast<int>(AggregatTypen.size()) - 1);
    liste.Schreibe(GetBezeichner() + " = " + AggregatTypen[static_cast<std::size_t>(index)]);
    if (const TTermZeiger eingabe = EingangsTermVon(1)) {
        liste.Schreibe(" von ");
        liste.SchreibeTerm(eingabe.get());
    }
    liste.Schreibe(" über " + XBereichText() + (Dimension() == 2 ? ", " + YBereichText() : std::string()));
    liste.NeueZeile();
}

void TAggregierer::Store(std::vector<std::string>& zeilen) const
{
    TBauElement::Store(zeilen);
    zeilen.push_back(KindZeile("ParameterNameX", ParameterNameX));
    zeilen.push_back(KindZeile("xvon", ZahlAlsText(xvon)));
    zeilen.push_back(KindZeile("xbis", ZahlAlsText(xbis)));
    zeilen.push_back(KindZeile("xSchrittweite", ZahlAlsText(xSchrittweite)));
    zeilen.push_back(KindZeile("Dimension", std::to_string(Dimension())));
    if (Dimension() == 2) {
        zeilen.push_back(KindZeile("ParameterNameY", ParameterNameY));
        zeilen.push_back(KindZeile("yvon", ZahlAlsText(yvon)));
        zeilen.push_back(KindZeile("ybis", ZahlAlsText(ybis)));
        zeilen.push_back(KindZeile("ySchrittweite", ZahlAlsText(ySchrittweite)));
    }
    zeilen.push_back(KindZeile("AggregatTypItemIndex", std::to_string(AggregatTypItemIndex)));
}

void TAggregierer::Laden(const TGespeicherteKinder& kinder)
{
    TBauElement::Laden(kinder);
    if (kinder.Hat("ParameterNameX")) ParameterNameX = kinder.Text("ParameterNameX");
    if (kinder.Hat("xvon")) xvon = StrAlsZahl(kinder.Text("xvon"));
    if (kinder.Hat("xbis")) xbis = StrAlsZahl(kinder.Text("xbis"));
    if (kinder.Hat("xSchrittweite")) xSchrittweite = StrAlsZahl(kinder.Text("xSchrittweite"));
    // The second parameter's output before the wiring is read: it may feed other blocks.
    if (kinder.Hat("Dimension") && StrAlsGanzzahl(kinder.Text("Dimension")) >= 2 && AnzahlAusgaenge < 3) AusgangEinfuegen(3);
    if (kinder.Hat("ParameterNameY")) ParameterNameY = kinder.Text("ParameterNameY");
    if (kinder.Hat("yvon")) yvon = StrAlsZahl(kinder.Text("yvon"));
    if (kinder.Hat("ybis")) ybis = StrAlsZahl(kinder.Text("ybis"));
    if (kinder.Hat("ySchrittweite")) ySchrittweite = StrAlsZahl(kinder.Text("ySchrittweite"));
    if (kinder.Hat("AggregatTypItemIndex")) AggregatTypItemIndex = StrAlsGanzzahl(kinder.Text("AggregatTypItemIndex"));
}

void TAggregierer::GetEigenschaften(TEigenschaften& editor) const
{
    TBauElement::GetEigenschaften(editor);
    editor.Schreiben("1.ParameterName", ParameterNameX);
    editor.Schreiben(ParameterNameX + " von", ZahlAlsText(xvon));
    editor.Schreiben(ParameterNameX + " bis", ZahlAlsText(xbis));
    editor.Schreiben(ParameterNameX + " Schrittweite", ZahlAlsText(xSchrittweite));
    if (Dimension() == 2) {
        editor.Schreiben("2.ParameterName", ParameterNameY);
        editor.Schreiben(ParameterNameY + " von", ZahlAlsText(yvon));
        editor.Schreiben(ParameterNameY + " bis", ZahlAlsText(ybis));
        editor.Schreiben(ParameterNameY + " Schrittweite", ZahlAlsText(ySchrittweite));
    }
}

bool TAggregierer::SetEigenschaften(const TEigenschaften& editor)
{
    // The rows carry the names they were shown with; rows written under other names (the
    // properties of before, given back by an undo) are found under the names they bring.
    const auto lesen = [&](const std::string& alt, const std::string& neu, const char* art) {
        const std::string schluessel = alt + art;
        return StrAlsZahl(editor.Lesen(editor.Enthaelt(schluessel) ? schluessel : neu + art));
    };
    const std::string nameX = editor.Enthaelt("1.ParameterName") ? editor.Lesen("1.ParameterName") : ParameterNameX;
    const long double von = lesen(ParameterNameX, nameX, " von"), bis = lesen(ParameterNameX, nameX, " bis");
    const long double schritt = lesen(ParameterNameX, nameX, " Schrittweite");
    std::string nameY = ParameterNameY;
    long double yVon = yvon, yBis = ybis, ySchritt = ySchrittweite;
    if (Dimension() == 2) {
        if (editor.Enthaelt("2.ParameterName")) nameY = editor.Lesen("2.ParameterName");
        yVon = lesen(ParameterNameY, nameY, " von");
        yBis = lesen(ParameterNameY, nameY, " bis");
        ySchritt = lesen(ParameterNameY, nameY, " Schrittweite");
    }
    if (!TBauElement::SetEigenschaften(editor)) return false;
    ParameterNameX = nameX;
    xvon = von;
    xbis = bis;
    xSchrittweite = schritt;
    ParameterNameY = nameY;
    yvon = yVon;
    ybis = yBis;
    ySchrittweite = ySchritt;
    return true;
}

} // namespace sim

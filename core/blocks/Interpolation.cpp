#include "blocks/Interpolation.h"

#include "base/Fehler.h"
#include "base/Umwandlung.h"
#include "base/Zahltext.h"
#include "blocks/Funktion.h"
#include "expressions/Formelparser.h"
#include "expressions/Formeltext.h"
#include "model/Dokument.h"
#include "model/befehle/Blockwerte.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace {

// How closely a written formula must give back its points (relative to the largest |y|): far
// above the rounding of 15 digits near 0, far below the misses of expanded coefficients far
// from 0.
constexpr long double Wiedergabetoleranz = 1E-9L;

using TKoeffizienten = std::vector<long double>;

// p·(t - c): the coefficients of t^k.
TKoeffizienten MalLinear(const TKoeffizienten& p, long double c)
{
    TKoeffizienten r(p.size() + 1, 0.0L);
    for (std::size_t k = 0; k < p.size(); ++k) {
        r[k + 1] += p[k];
        r[k] -= c * p[k];
    }
    return r;
}

// The Newton polynomial through the points in powers of t = x - s: the divided differences
// d(0, i), multiplied out from the innermost factor.
TKoeffizienten NewtonKoeffizienten(const TStuetzpunkte& p, long double s)
{
    const std::size_t n = p.size();
    std::vector<long double> d(n);
    for (std::size_t i = 0; i < n; ++i) d[i] = p[i].y;
    for (std::size_t j = 1; j < n; ++j)
        for (std::size_t i = n - 1; i >= j; --i) d[i] = (d[i] - d[i - 1]) / (p[i].x - p[i - j].x);
    TKoeffizienten a{d[n - 1]};
    for (std::size_t i = n - 1; i-- > 0;) {
        a = MalLinear(a, p[i].x - s);
        a[0] += d[i];
    }
    return a;
}

// Σ a[k]·(x - s)^k in powers of x.
TKoeffizienten Ausmultipliziert(const TKoeffizienten& a, long double s)
{
    TKoeffizienten r{a.back()};
    for (std::size_t k = a.size() - 1; k-- > 0;) {
        r = MalLinear(r, s);
        r[0] += a[k];
    }
    return r;
}

// Whether the formula text, read as the program reads it, gives back every point.
bool GibtPunkteWieder(const std::string& text, const TStuetzpunkte& punkte)
{
    long double groesste = 0;
    for (const TStuetzpunkt& q : punkte) groesste = std::max(groesste, std::fabs(q.y));
    std::array<std::string, 16> namen;
    namen[1] = "x";
    try {
        const TTermZeiger term = LiesTerm(NamenDurchVariablenErsetzen(text, namen, TNamensModus::Formel));
        TArgumente x{};
        for (const TStuetzpunkt& q : punkte) {
            x[1] = q.x;
            bool ok = true;
            const long double wert = term->Auswerten(x, ok);
            if (!ok || !(std::fabs(wert - q.y) <= Wiedergabetoleranz * groesste)) return false;
        }
    } catch (const EFehler&) {
        return false;
    }
    return true;
}

// The polynomial `inX` (powers of x) as text when it gives back `punkte`, else `umS` (powers of
// x - s) written around s.
std::string Ausschreiben(const TKoeffizienten& inX, const TKoeffizienten& umS, long double s, const TStuetzpunkte& punkte)
{
    const std::string text = PolynomText(inX, 0);
    if (s == 0 || GibtPunkteWieder(text, punkte)) return text;
    return PolynomText(umS, s);
}

std::string Zahl(long double x) { return ZahlAlsText(x); }

TTafelzeile NullZeile(const std::string& links, const std::string& rechts, const std::string& klammer)
{
    return {klammer, links, rechts, "[", "0"};
}

} // namespace

TStuetzpunkte StuetzstellenLesen(const std::vector<std::array<std::string, 2>>& zeilen, std::string& hinweis)
{
    hinweis.clear();
    TStuetzpunkte p;
    for (const auto& z : zeilen) {
        if (z[0].empty() || z[1].empty()) break;
        if (p.size() == MaxStuetzstellen) {
            hinweis = "Es werden nur die ersten " + std::to_string(MaxStuetzstellen) + " Stützstellen verwendet.";
            break;
        }
        const TStuetzpunkt q{StrAlsZahl(z[0]), StrAlsZahl(z[1])};
        if (!p.empty() && !(q.x > p.back().x)) throw EFehler("Stützstellen müssen streng monoton wachsen");
        p.push_back(q);
    }
    return p;
}

void AnzahlPruefen(TInterpolationsart art, std::size_t n)
{
    switch (art) {
    case TInterpolationsart::Linear:
        if (n < 2) throw EFehler("Für die lineare Interpolation sind mindestens 2 Stützstellen nötig.");
        break;
    case TInterpolationsart::Kubisch:
        if (n % 2 == 0) throw EFehler("Anzahl der Stützstellen muss bei Splines ungerade sein. ");
        if (n < 3) throw EFehler("Für Splines sind mindestens 3 Stützstellen nötig.");
        break;
    case TInterpolationsart::Polynom:
        if (n < 1) throw EFehler("Für das Polynom ist mindestens 1 Stützstelle nötig.");
        if (n > MaxPolynomStellen)
            throw EFehler("Das Polynom wird aus höchstens " + std::to_string(MaxPolynomStellen) + " Stützstellen gebildet.");
        break;
    }
}

std::string Geradentext(long double s, long double b)
{
    if (s == 0) return Zahl(b);
    std::string text = s == 1 ? "x" : s == -1 ? "-x" : Zahl(s) + "*x";
    if (b > 0) text += "+" + Zahl(b);
    else if (b < 0) text += "-" + Zahl(-b);
    return text;
}

std::string PolynomText(const std::vector<long double>& a, long double mitte)
{
    std::string v = "x";
    if (mitte > 0) v = "(x-" + Zahl(mitte) + ")";
    else if (mitte < 0) v = "(x+" + Zahl(-mitte) + ")";
    std::string text;
    for (std::size_t k = a.size(); k-- > 0;) {
        if (a[k] == 0) continue;
        if (!text.empty()) text += "+";
        const std::string zahl = Zahl(a[k]);
        if (k == 0) text += zahl;
        else text += (a[k] == 1 ? std::string() : zahl + "*") + v + (k >= 2 ? "^" + std::to_string(k) : std::string());
    }
    if (text.empty()) return "0";
    std::string ergebnis;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '+' && i + 1 < text.size() && text[i + 1] == '-')) ergebnis += text[i];
    return ergebnis;
}

TTafelzeilen LineareTafel(const TStuetzpunkte& p)
{
    AnzahlPruefen(TInterpolationsart::Linear, p.size());
    const std::size_t n = p.size();
    TTafelzeilen zeilen{NullZeile("-oo", Zahl(p[0].x), "]")};
    for (std::size_t k = 1; k < n; ++k) {
        const long double s = (p[k].y - p[k - 1].y) / (p[k].x - p[k - 1].x);
        const long double b = p[k - 1].y - s * p[k - 1].x;
        zeilen.push_back({"[", Zahl(p[k - 1].x), Zahl(p[k].x), k + 1 == n ? "]" : "[", Geradentext(s, b)});
    }
    zeilen.push_back(NullZeile(Zahl(p[n - 1].x), "oo", "]"));
    return zeilen;
}

TTafelzeilen KubischeTafel(const TStuetzpunkte& p, long double m)
{
    AnzahlPruefen(TInterpolationsart::Kubisch, p.size());
    const std::size_t n = p.size(), stuecke = (n - 1) / 2;
    TTafelzeilen zeilen{NullZeile("-oo", Zahl(p[0].x), "]")};
    long double steigung = m;
    for (std::size_t s = 1; s <= stuecke; ++s) {
        const TStuetzpunkt &a = p[2 * s - 2], &b = p[2 * s - 1], &c = p[2 * s];
        const long double E = c.x - a.x, F = b.x - a.x;
        const long double c0 = a.y, c1 = steigung;
        const long double t1 = (c.y - c0 - c1 * E) / (E * E), t2 = (b.y - c0 - c1 * F) / (F * F);
        const long double c3 = (t1 - t2) / (E - F), c2 = t2 - c3 * F;
        steigung = c1 + 2 * c2 * E + 3 * c3 * E * E;
        const TKoeffizienten umStart{c0, c1, c2, c3};
        const std::string text = Ausschreiben(Ausmultipliziert(umStart, a.x), umStart, a.x, {a, b, c});
        zeilen.push_back({"[", Zahl(a.x), Zahl(c.x), s == stuecke ? "]" : "[", text});
    }
    zeilen.push_back(NullZeile(Zahl(p[n - 1].x), "oo", "]"));
    return zeilen;
}

std::string Polynom(const TStuetzpunkte& p)
{
    AnzahlPruefen(TInterpolationsart::Polynom, p.size());
    const long double s = p[0].x;
    return Ausschreiben(NewtonKoeffizienten(p, 0), NewtonKoeffizienten(p, s), s, p);
}

TTafelzeilen PolynomTafel(const TStuetzpunkte& p) { return {{"]", "-oo", "oo", "[", Polynom(p)}}; }

void TInterpolationsBearbeitung::ElementWirdEntfernt(TBauElement& block)
{
    if (&block == Funktion) Funktion = nullptr;
}

TInterpolationsBearbeitung& InterpolationsBearbeitung(TSchaltung& schaltung)
{
    return schaltung.Teile.Holen<TInterpolationsBearbeitung>();
}

void InterpolationFuerFunktion(TFunktion& block)
{
    if (!block.Schaltung) return;
    TInterpolationsBearbeitung& b = InterpolationsBearbeitung(*block.Schaltung);
    b.Funktion = &block;
    b.FuerFunktion = true;
    if (b.Fenster) b.Fenster->Oeffnen(true);
}

void InterpolationFuerTafel(TSchaltung& schaltung)
{
    TInterpolationsBearbeitung& b = InterpolationsBearbeitung(schaltung);
    b.Funktion = nullptr;
    b.FuerFunktion = false;
    if (b.Fenster) b.Fenster->Oeffnen(false);
}

void InterpolationAnwenden(TDokument& dokument, TInterpolationsart art, const TStuetzpunkte& p, long double m)
{
    TSchaltung& schaltung = dokument.Schaltung();
    const TInterpolationsBearbeitung& b = InterpolationsBearbeitung(schaltung);
    if (b.FuerFunktion) {
        AnzahlPruefen(TInterpolationsart::Polynom, p.size());
        TFunktion* f = b.Funktion;
        if (f == nullptr) return; // the block has left the circuit meanwhile
        // A formula names its input by the feeding block, never by x.
        const TAusgang* quelle = f->Eingaenge[1]->Quelle();
        const std::string text = ErsetzeAlle("x", quelle ? quelle->Ausgangsname() : "x1", Polynom(p), true);
        dokument.Ausfuehren(std::make_unique<TTextSetzen>(*f, text, 0));
        return;
    }
    TTafelzeilen zeilen;
    switch (art) {
    case TInterpolationsart::Linear: zeilen = LineareTafel(p); break;
    case TInterpolationsart::Kubisch: zeilen = KubischeTafel(p, m); break;
    case TInterpolationsart::Polynom: zeilen = PolynomTafel(p); break;
    }
    if (TTafelFenster* editor = TafelBearbeitung(schaltung).Fenster) editor->ZeilenSetzen(zeilen);
}

} // namespace sim

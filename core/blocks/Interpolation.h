#pragma once
// Function tables and formulas from support points: linear pieces, cubic pieces over pairs of
// intervals (splines with a given start slope), or the one polynomial through all points. The
// interpolation window reads the points and hands the result to its target: the table editor or
// a function block.

#include "blocks/Tafel.h"

#include <array>
#include <string>
#include <vector>

namespace sim {

class TDokument;
class TFunktion;

struct TStuetzpunkt {
    long double x = 0, y = 0;
};
using TStuetzpunkte = std::vector<TStuetzpunkt>;

// The order of the window's radio group.
enum class TInterpolationsart { Linear = 0, Kubisch = 1, Polynom = 2 };

// The support points the window holds.
inline constexpr std::size_t MaxStuetzstellen = 100;
// The polynomial through more points swings wildly between them and its coefficients lose every
// digit: it is refused above this.
inline constexpr std::size_t MaxPolynomStellen = 30;

// The points of the rows (x text, y text), from the first while both cells are filled. Raises
// EFehler for a text that is no number and "Stützstellen müssen streng monoton wachsen". Beyond
// MaxStuetzstellen rows the rest is left and `hinweis` says so (else it is emptied).
TStuetzpunkte StuetzstellenLesen(const std::vector<std::array<std::string, 2>>& zeilen, std::string& hinweis);
// Raises EFehler when `art` cannot work with n points: linear needs 2, splines an odd number of
// at least 3, the polynomial 1 to MaxPolynomStellen.
void AnzahlPruefen(TInterpolationsart art, std::size_t n);

// A straight line: "x", "-x" or s "*x", then "+" or "-" |b| when b is not 0; just b when s is 0.
std::string Geradentext(long double s, long double b);
// Σ a[k]·v^k from the highest power down, with v = x for mitte 0 and (x-mitte) otherwise: a
// coefficient of exactly 1 is left out, terms are joined by "+" ("+-" becomes "-"); "0" when every
// coefficient is 0.
std::string PolynomText(const std::vector<long double>& a, long double mitte);

// The table rows for the editor.
TTafelzeilen LineareTafel(const TStuetzpunkte& p);
TTafelzeilen KubischeTafel(const TStuetzpunkte& p, long double m);
TTafelzeilen PolynomTafel(const TStuetzpunkte& p);
// The polynomial through all points: in powers of x when that text gives back the points up to
// rounding, else in powers of (x-x0) (points far from 0, where 15 digits of the expanded
// coefficients are not enough).
std::string Polynom(const TStuetzpunkte& p);

// The interpolation window as the blocks use it; the app's TInterpolationsFormular implements it.
class TInterpolationsFenster {
public:
    virtual ~TInterpolationsFenster() = default;
    // Shows the window for the table editor (all methods) or for a function block (only the
    // polynomial).
    virtual void Oeffnen(bool fuerFunktion) = 0;
};

// A document's interpolation window and its target: the function block whose ".." opened it, or
// none for the table editor.
class TInterpolationsBearbeitung : public TTeil, public TSchaltungsbeobachter {
public:
    explicit TInterpolationsBearbeitung(TSchaltung& schaltung) { schaltung.Beobachten(this); }
    void ElementWirdEntfernt(TBauElement& block) override;

    TInterpolationsFenster* Fenster = nullptr;   // set by the app
    TFunktion* Funktion = nullptr;
    bool FuerFunktion = false;                   // false: the table editor is the target
};
TInterpolationsBearbeitung& InterpolationsBearbeitung(TSchaltung& schaltung);

// The function block's "..": the window serves the block.
void InterpolationFuerFunktion(TFunktion& block);
// The table editor's "aus Interpolation...".
void InterpolationFuerTafel(TSchaltung& schaltung);
// "Interpolieren": checks the points (raising EFehler), computes, and hands the result to the
// target: the table editor's rows, or the function's formula as an edit of the document, written
// in the name of the block feeding the function (x1 while its input is open).
void InterpolationAnwenden(TDokument& dokument, TInterpolationsart art, const TStuetzpunkte& p, long double m);

} // namespace sim

#include "listing/Termsatz.h"

#include "base/Fehler.h"
#include "base/Stapel.h"
#include "base/Zahltext.h"
#include "expressions/KonstantenTerme.h"
#include "expressions/OperatorTerm.h"
#include "expressions/Potenz.h"
#include "expressions/StandardFunktion.h"
#include "expressions/Wurzel.h"
#include "listing/Satzbausteine.h"


namespace sim {

namespace {

// How strongly a term binds as it is drawn, in the formula reader's order: comparisons and logic
// weakest, then sums, products, powers; fractions, functions and leaves are units.
enum TRang { Vergleich = 1, Summe = 2, Produkt = 3, Hoch = 4, Einheit = 5 };

int OpRang(char32_t op)
{
    switch (op) {
    case U'<': case U'>': case U'=': case OpKleinerGleich: case U'$': case U'!': case U'&': case U'|': case U'#':
        return Vergleich;
    case U'+': case U'-': return Summe;
    case U'*': case U'%': case U':': return Produkt;
    default: return Einheit; // "/" is a fraction, max and min are drawn as functions
    }
}

// The parser's unary minus, -1/1 * x: drawn as a sign before x.
bool IstVorzeichen(const TOperatorTerm& o)
{
    const auto* eins = dynamic_cast<const TRationaleKonstante*>(&o.Links());
    return o.Op() == U'*' && eins && eins->Zaehler() == -1 && eins->Nenner() == 1;
}

bool IstFunktion(const TTerm& t, std::string_view name)
{
    const auto* f = dynamic_cast<const TStandardFunktion*>(&t);
    return f && VollerFunktionsname(f->Kennung()) == name;
}

// exp(x) is drawn as e raised to x, and only exp(1) as the bare e: a number 1, not a named
// constant whose slot holds 1 just now (the picture would lose its name).
bool ExpAlsE(const TStandardFunktion& f)
{
    long double wert = 0;
    return FesterZahlwert(f.Argument(), wert) && wert == 1;
}

bool AlsPotenzGezeigt(const TTerm& t)
{
    if (dynamic_cast<const TPotenz*>(&t)) return true;
    return IstFunktion(t, "exp") && !ExpAlsE(static_cast<const TStandardFunktion&>(t));
}

int RangVon(const TTerm& t)
{
    if (const auto* o = dynamic_cast<const TOperatorTerm*>(&t)) return OpRang(o->Op());
    return AlsPotenzGezeigt(t) ? Hoch : Einheit;
}

// a op (b op' c) reads as (a op b) op' c without brackets.
bool Assoziativ(char32_t op, const TTerm& rechts)
{
    const auto* o = dynamic_cast<const TOperatorTerm*>(&rechts);
    if (!o) return false;
    const char32_t k = o->Op();
    if (op == U'+') return k == U'+' || k == U'-';
    if (op == U'*' || op == U'&' || op == U'|' || op == U'#') return k == op;
    return false;
}

bool StartetNegativ(const TTerm& t);

bool LinksKlammern(char32_t op, const TTerm& links)
{
    const int r = RangVon(links), p = OpRang(op);
    if (r < p) return true;
    // Comparisons and logic of one level are bracketed on the left too, unless they repeat one
    // associative operator: (a < b) = c, but a and b and c.
    if (r == p && p == Vergleich) {
        const auto& o = static_cast<const TOperatorTerm&>(links);
        return !(o.Op() == op && Assoziativ(op, links));
    }
    return false;
}

bool RechtsKlammern(char32_t op, const TTerm& rechts)
{
    const int r = RangVon(rechts), p = OpRang(op);
    if (r < p) return true;
    if (r == p && !Assoziativ(op, rechts)) return true;
    // A minus right after one of these signs would read as a second sign ("a · −b").
    const bool zeichen = op == U'+' || op == U'-' || op == U'*' || op == U'%' || op == U':';
    return zeichen && StartetNegativ(rechts);
}

// The term's picture begins with a minus.
bool StartetNegativ(const TTerm& t)
{
    StapelPruefen();
    if (const auto* r = dynamic_cast<const TRationaleKonstante*>(&t)) return r->Zaehler() < 0;
    if (const auto* r = dynamic_cast<const TReelleKonstante*>(&t)) return ZahlAlsText(r->Zahl()).front() == '-';
    if (const auto* o = dynamic_cast<const TOperatorTerm*>(&t)) {
        if (IstVorzeichen(*o)) return true;
        if (OpRang(o->Op()) == Einheit) return false;
        return !LinksKlammern(o->Op(), o->Links()) && StartetNegativ(o->Links());
    }
    return false;
}

// A power's base is bracketed when it is a composite, a fraction, a power itself, or begins with
// a minus (-3² would read as -(3²)).
bool BasisKlammern(const TTerm& basis)
{
    if (const auto* o = dynamic_cast<const TOperatorTerm*>(&basis)) return o->Op() != U'M' && o->Op() != U'm';
    if (const auto* r = dynamic_cast<const TRationaleKonstante*>(&basis)) return r->Nenner() != 1 || r->Zaehler() < 0;
    return AlsPotenzGezeigt(basis) || StartetNegativ(basis);
}

// The deepest term typeset. The pictures are drawn later by the window, on its own stack, by
// recursion over the pieces: a term built from a long chain of unnamed blocks is refused instead.
constexpr int MaxSatzTiefe = 5000;

class TTermsetzer {
public:
    explicit TTermsetzer(const TLeinwand& l) : l_(l) {}

    TFolieZeiger Setze(const TTerm& t, float s)
    {
        if (tiefe_ >= MaxSatzTiefe) throw EFehler(ZuTiefVerschachtelt);
        ++tiefe_;
        struct TZurueck {
            int& tiefe;
            ~TZurueck() { --tiefe; }
        } zurueck{tiefe_};
        return SetzeEbene(t, s);
    }

private:
    TFolieZeiger SetzeEbene(const TTerm& t, float s)
    {
        if (const auto* o = dynamic_cast<const TOperatorTerm*>(&t)) return Operation(*o, s);
        if (const auto* r = dynamic_cast<const TRationaleKonstante*>(&t)) {
            if (r->Zaehler() == 0) return Text("0", s);
            if (r->Nenner() == 1) return Text(std::to_string(r->Zaehler()), s);
            return BruchFolie(l_, Text(std::to_string(r->Zaehler()), s), Text(std::to_string(r->Nenner()), s));
        }
        if (const auto* r = dynamic_cast<const TReelleKonstante*>(&t)) return Text(ZahlAlsText(r->Zahl()), s);
        if (dynamic_cast<const TBenannteKonstante*>(&t) && t.Kennung() == "pi")
            return std::make_unique<TZeichen>(l_, 1000 + 112, s, "pi");
        if (const auto* p = dynamic_cast<const TPotenz*>(&t)) return Potenz(p->Argument(), p->Exponent(), s);
        if (const auto* w = dynamic_cast<const TWurzel*>(&t)) return WurzelFolie(l_, Setze(w->Argument(), s), w->Grad());
        if (const auto* f = dynamic_cast<const TStandardFunktion*>(&t)) return Funktion1(*f, s);
        if (const auto* f = dynamic_cast<const TStandardFunktion2*>(&t))
            return Funktion(f->Kennung(), f->Argument1(), &f->Argument2(), s);
        // Variables, named constants, values referred to: their name.
        return Text(t.Kennung(), s);
    }

    TFolieZeiger Text(const std::string& text, float s) { return std::make_unique<TAFolie>(l_, text, s); }

    TFolieZeiger Operand(const TTerm& t, bool klammern, float s)
    {
        TFolieZeiger f = Setze(t, s);
        return klammern ? KlammerFolie(l_, std::move(f), s) : std::move(f);
    }

    TFolieZeiger Zeichen(char32_t op, float s)
    {
        auto text = [&](const char* zeigt, const char* liest) { return std::make_unique<TAFolie>(l_, zeigt, s, liest); };
        auto symbol = [&](int code, const char* liest) { return std::make_unique<TZeichen>(l_, 1000 + code, s, liest); };
        switch (op) {
        case U'+': return text("+", "+");
        case U'-': return text("−", "-");
        case U'*': return text("·", "*");
        case U'%': return text("mod", "mod");
        case U':': return text("div", "div");
        case U'<': return text("<", "<");
        case U'=': return text("=", "=");
        case U'>': return text(">", ">");
        case OpKleinerGleich: return symbol(163, "<=");
        case U'$': return symbol(179, ">=");
        case U'!': return symbol(185, "<>");
        case U'&': return text("and", "and");
        case U'|': return text("or", "or");
        case U'#': return text("xor", "xor");
        default: throw EFehler("unbekannter Operator");
        }
    }

    TFolieZeiger Operation(const TOperatorTerm& o, float s)
    {
        const char32_t op = o.Op();
        if (op == U'/') return BruchFolie(l_, Setze(o.Links(), s), Setze(o.Rechts(), s));
        if (op == U'M' || op == U'm') return Funktion(op == U'M' ? "max" : "min", o.Links(), &o.Rechts(), s);
        const int abstand = PunktZuPixel(l_, 0.2L * s);
        auto r = std::make_unique<TSammelFolie>(l_, s);
        if (IstVorzeichen(o)) {
            TFolieZeiger minus = Zeichen(U'-', s);
            TFolieZeiger rechts = Operand(o.Rechts(), RechtsKlammern(U'*', o.Rechts()), s);
            rechts->RechtsNeben(*minus, PunktZuPixel(l_, 0.1L * s));
            r->SetzeKlartext({"-" + AlsOperand(rechts->Klartext())});
            r->Aufnehmen(std::move(minus));
            r->Aufnehmen(std::move(rechts));
            return r;
        }
        TFolieZeiger zeichen = Zeichen(op, s);
        TFolieZeiger links = Operand(o.Links(), LinksKlammern(op, o.Links()), s);
        TFolieZeiger rechts = Operand(o.Rechts(), RechtsKlammern(op, o.Rechts()), s);
        zeichen->RechtsNeben(*links, abstand);
        rechts->RechtsNeben(*zeichen, abstand);
        r->SetzeKlartext({AlsOperand(links->Klartext()) + " " + zeichen->Klartext().Text + " " + AlsOperand(rechts->Klartext())});
        r->Aufnehmen(std::move(links));
        r->Aufnehmen(std::move(zeichen));
        r->Aufnehmen(std::move(rechts));
        return r;
    }

    TFolieZeiger Potenz(const TTerm& basis, const TTerm& exponent, float s)
    {
        return PotenzFolie(l_, Operand(basis, BasisKlammern(basis), s), Setze(exponent, KleineGroesse(s)), s);
    }

    TFolieZeiger Funktion1(const TStandardFunktion& f, float s)
    {
        const std::string_view name = VollerFunktionsname(f.Kennung());
        if (name == "sqrt") return WurzelFolie(l_, Setze(f.Argument(), s), 2);
        if (name == "abs") return BetragFolie(l_, Setze(f.Argument(), s), s);
        if (name == "exp") {
            if (ExpAlsE(f)) return Text("e", s);
            return PotenzFolie(l_, Text("e", s), Setze(f.Argument(), KleineGroesse(s)), s);
        }
        return Funktion(f.Kennung(), f.Argument(), nullptr, s);
    }

    // name(a) or name(a, b): the name, then at s/8 the arguments in brackets.
    TFolieZeiger Funktion(const std::string& name, const TTerm& a, const TTerm* b, float s)
    {
        TFolieZeiger argumente = Setze(a, s);
        if (b) {
            auto liste = std::make_unique<TSammelFolie>(l_, s);
            TFolieZeiger komma = Text(",", s);
            TFolieZeiger zweites = Setze(*b, s);
            komma->RechtsNeben(*argumente, 0);
            zweites->RechtsNeben(*komma, PunktZuPixel(l_, 0.2L * s));
            liste->SetzeKlartext({argumente->Klartext().Text + ", " + zweites->Klartext().Text});
            liste->Aufnehmen(std::move(argumente));
            liste->Aufnehmen(std::move(komma));
            liste->Aufnehmen(std::move(zweites));
            argumente = std::move(liste);
        }
        TFolieZeiger kopf = Text(name, s);
        TFolieZeiger klammer = KlammerFolie(l_, std::move(argumente), s);
        klammer->RechtsNeben(*kopf, PunktZuPixel(l_, s / 8.0L));
        auto r = std::make_unique<TSammelFolie>(l_, s);
        r->SetzeKlartext({name + klammer->Klartext().Text});
        r->Aufnehmen(std::move(kopf));
        r->Aufnehmen(std::move(klammer));
        return r;
    }

    const TLeinwand& l_;
    int tiefe_ = 0;
};

} // namespace

TFolieZeiger TermFolie(const TLeinwand& leinwand, const TTerm& term, float s) { return TTermsetzer(leinwand).Setze(term, s); }

} // namespace sim

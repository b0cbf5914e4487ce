#include "native/Termbau.h"

#include "expressions/KonstantenTerme.h"
#include "expressions/OperatorTerm.h"
#include "expressions/Potenz.h"
#include "expressions/StandardFunktion.h"
#include "expressions/Variable.h"
#include "expressions/Wurzel.h"

#include <cmath>
#include <cstdlib>

namespace sim::nativ {

namespace {

// The exponent of a power that the tree multiplies out itself: an integer literal of at most 64
// (TPotenz::Neu builds those as repeated multiplication of a fixed count).
bool KleinerExponent(const TPotenz& p, int& n)
{
    const auto* r = dynamic_cast<const TRationaleKonstante*>(&p.Exponent());
    if (!r || r->Nenner() != 1 || std::abs(static_cast<long long>(r->Zaehler())) > 64) return false;
    n = r->Zaehler();
    return true;
}

const void* Routine(long double (*f)(long double, bool&)) { return reinterpret_cast<const void*>(f); }
const void* Routine(long double (*f)(long double, long double, bool&)) { return reinterpret_cast<const void*>(f); }

} // namespace

bool GemeinsameArt(char32_t op, TArt& art)
{
    switch (op) {
    case U'+':
    case U'-':
    case U'*': art = TArt::Rechnen; return true;
    case U'<':
    case U'>':
    case U'=':
    case OpKleinerGleich:
    case U'$':
    case U'!': art = TArt::Vergleich; return true;
    case U'&':
    case U'|':
    case U'#': art = TArt::Logisch; return true;
    case U'M':
    case U'm': art = TArt::Auswahl; return true;
    default: return false;
    }
}

bool TermBekannt(const TTerm& t, const TKonstantentabelle& tabelle)
{
    if (dynamic_cast<const TVariable*>(&t) || dynamic_cast<const TWertVerweis*>(&t) ||
        dynamic_cast<const TRationaleKonstante*>(&t) || dynamic_cast<const TReelleKonstante*>(&t))
        return true;
    if (const auto* b = dynamic_cast<const TBenannteKonstante*>(&t)) return b->Index() < 0 || &b->Tabelle() == &tabelle;
    if (const auto* o = dynamic_cast<const TOperatorTerm*>(&t)) return TermBekannt(o->Links(), tabelle) && TermBekannt(o->Rechts(), tabelle);
    if (const auto* f = dynamic_cast<const TStandardFunktion*>(&t)) return f->Rechenfunktion && TermBekannt(f->Argument(), tabelle);
    if (const auto* f = dynamic_cast<const TStandardFunktion2*>(&t))
        return f->Rechenfunktion && TermBekannt(f->Argument1(), tabelle) && TermBekannt(f->Argument2(), tabelle);
    if (const auto* p = dynamic_cast<const TPotenz*>(&t)) return TermBekannt(p->Argument(), tabelle) && TermBekannt(p->Exponent(), tabelle);
    if (const auto* w = dynamic_cast<const TWurzel*>(&t)) return TermBekannt(w->Argument(), tabelle);
    return false;
}

std::int32_t TermBauen(TSchreiber& s, const TTerm& t, const TSlots& x, std::int32_t ok)
{
    const auto nichtOk = [&](long double wert) {
        s.Befehl({.Art = TArt::OkNicht, .Ok = ok});
        return s.Zahl(wert);
    };
    if (const auto* v = dynamic_cast<const TVariable*>(&t)) {
        if (!v->HatSlot()) return nichtOk(0);
        const std::int32_t r = x[static_cast<std::size_t>(v->Index())];
        return r >= 0 ? r : s.Zahl(0);
    }
    if (const auto* w = dynamic_cast<const TWertVerweis*>(&t)) return s.Wert({.Art = TArt::Lesen, .Adresse = w->Ort()});
    if (const auto* r = dynamic_cast<const TRationaleKonstante*>(&t)) return r->Nenner() == 0 ? nichtOk(r->Wert()) : s.Zahl(r->Wert());
    if (const auto* z = dynamic_cast<const TReelleKonstante*>(&t)) return s.Zahl(z->Zahl());
    if (const auto* b = dynamic_cast<const TBenannteKonstante*>(&t)) {
        if (b->Index() < 0) return s.Zahl(b->Festwert());
        return s.Wert({.Art = TArt::Konstante, .Code = static_cast<std::uint32_t>(b->Index())});
    }
    if (const auto* o = dynamic_cast<const TOperatorTerm*>(&t)) {
        // Left, then right, then the operator, as Berechne.
        const std::int32_t a = TermBauen(s, o->Links(), x, ok);
        const std::int32_t b = TermBauen(s, o->Rechts(), x, ok);
        const char32_t op = o->Op();
        TBefehl befehl{.A = a, .B = b, .Ok = ok, .Code = static_cast<std::uint32_t>(op)};
        if (op == U'/') {
            s.Befehl({.Art = TArt::NichtNull, .A = b, .Ok = ok});
            befehl.Art = TArt::Rechnen;
        } else if (!GemeinsameArt(op, befehl.Art)) { // div, mod and codes the table does not know
            befehl.Art = TArt::RufOp;
            befehl.Adresse = reinterpret_cast<const void*>(&OperatorWert);
        }
        return s.Wert(befehl);
    }
    if (const auto* f = dynamic_cast<const TStandardFunktion*>(&t)) {
        const std::int32_t a = TermBauen(s, f->Argument(), x, ok);
        return s.Wert({.Art = TArt::Ruf1, .A = a, .Ok = ok, .Adresse = Routine(f->Rechenfunktion)});
    }
    if (const auto* f = dynamic_cast<const TStandardFunktion2*>(&t)) {
        const std::int32_t a = TermBauen(s, f->Argument1(), x, ok);
        const std::int32_t b = TermBauen(s, f->Argument2(), x, ok);
        return s.Wert({.Art = TArt::Ruf2, .A = a, .B = b, .Ok = ok, .Adresse = Routine(f->Rechenfunktion)});
    }
    if (const auto* p = dynamic_cast<const TPotenz*>(&t)) {
        const std::int32_t basis = TermBauen(s, p->Argument(), x, ok);
        int n = 0;
        if (KleinerExponent(*p, n)) {
            // 1 multiplied by the base |n| times; the reciprocal for n < 0, not ok for a product 0.
            std::int32_t produkt = s.Zahl(1);
            for (int i = 0; i < std::abs(n); ++i)
                produkt = s.Wert({.Art = TArt::Rechnen, .A = produkt, .B = basis, .Code = static_cast<std::uint32_t>(U'*')});
            if (n >= 0) return produkt;
            s.Befehl({.Art = TArt::NichtNull, .A = produkt, .Ok = ok});
            return s.Wert({.Art = TArt::Rechnen, .A = s.Zahl(1), .B = produkt, .Code = static_cast<std::uint32_t>(U'/')});
        }
        long double fest = 0;
        const std::int32_t exponent = FesterZahlwert(p->Exponent(), fest) ? s.Zahl(fest) : TermBauen(s, p->Exponent(), x, ok);
        return s.Wert({.Art = TArt::Ruf2, .A = basis, .B = exponent, .Ok = ok, .Adresse = Routine(&PotenzWert)});
    }
    if (const auto* w = dynamic_cast<const TWurzel*>(&t)) {
        if (w->Grad() <= 0) return nichtOk(0); // before the radicand, as Berechne
        const std::int32_t a = TermBauen(s, w->Argument(), x, ok);
        return s.Wert({.Art = TArt::RufGanz, .A = a, .Ok = ok, .Code = static_cast<std::uint32_t>(w->Grad()),
                       .Adresse = reinterpret_cast<const void*>(&WurzelWert)});
    }
    std::abort(); // not TermBekannt
}

} // namespace sim::nativ

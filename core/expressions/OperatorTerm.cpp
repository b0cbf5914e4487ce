#include "expressions/OperatorTerm.h"

#include "expressions/KonstantenTerme.h"
#include "expressions/Variable.h"
#include "expressions/Konstantentabelle.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace sim {

bool GanzzahlFuerDiv(long double v, std::int32_t& n)
{
    // The default rounding mode: nearest, ties to even. rint, not nearbyint: the program never looks
    // at the inexact flag, and nearbyint saves and restores the floating-point environment. The
    // integral value goes through double (exact in this range) because a cast from long double
    // switches the x87 control word to truncation and back, which costs more than the division.
    const long double r = std::rint(v);
    if (!(r >= static_cast<long double>(INT32_MIN) && r <= static_cast<long double>(INT32_MAX))) return false;
    n = static_cast<std::int32_t>(static_cast<double>(r));
    return true;
}

namespace {

inline long double wahr(bool b) { return b ? 1.0L : 0.0L; }

inline long double geteilt(long double a, long double b, bool& ok)
{
    if (b == 0) {
        ok = false;
        return 0;
    }
    return a / b;
}

long double ganzzahlig(char32_t op, long double a, long double b, bool& ok)
{
    std::int32_t n = 0, d = 0;
    // INT32_MIN div -1 overflows 32 bits, as the processor's integer division would.
    if (!GanzzahlFuerDiv(a, n) || !GanzzahlFuerDiv(b, d) || d == 0 || (n == INT32_MIN && d == -1)) {
        ok = false;
        return 0;
    }
    return op == U':' ? n / d : n % d;
}

inline long double anwenden(char32_t op, long double a, long double b, bool& ok)
{
    switch (op) {
    case U'+': return a + b;
    case U'-': return a - b;
    case U'*': return a * b;
    case U'/': return geteilt(a, b, ok);
    case U':':
    case U'%': return ganzzahlig(op, a, b, ok);
    case U'<': return wahr(a < b);
    case U'>': return wahr(a > b);
    case U'=': return wahr(a == b);
    case OpKleinerGleich: return wahr(a <= b);
    case U'$': return wahr(a >= b);
    case U'!': return wahr(a != b);
    case U'&': return wahr(a == 1 && b == 1);
    case U'|': return wahr(a == 1 || b == 1);
    case U'#': return wahr((a == 1) != (b == 1));
    case U'M': return a <= b ? b : a;
    case U'm': return a < b ? a : b;
    default: ok = false; return 0;
    }
}

enum class Art { Term, Variable, Zahl, Zahl64, Tabelle, Verweis };

bool passtInDouble(long double w) { return std::isfinite(w) && static_cast<long double>(static_cast<double>(w)) == w; }

// How an operand is read, and what it needs for that.
Art beschreibe(const TTerm& t, TOperatorTerm::TOperand& o)
{
    o.term = &t;
    long double wert = 0;
    if (const auto* v = dynamic_cast<const TVariable*>(&t)) {
        if (!v->HatSlot()) return Art::Term; // not ok when evaluated
        o.slot = static_cast<std::size_t>(v->Index());
        return Art::Variable;
    }
    if (const auto* r = dynamic_cast<const TWertVerweis*>(&t)) {
        o.ort = r->Ort();
        return Art::Verweis;
    }
    if (const auto* b = dynamic_cast<const TBenannteKonstante*>(&t)) {
        if (b->Index() >= 0) {
            o.tabelle = &b->Tabelle();
            o.index = b->Index();
            return Art::Tabelle;
        }
        wert = b->Festwert(); // a built-in value never changes
    } else if (!FesterZahlwert(t, wert)) {
        return Art::Term;
    }
    o.wert = wert;
    if (!passtInDouble(wert)) return Art::Zahl;
    o.wert64 = static_cast<double>(wert);
    return Art::Zahl64;
}

template <char32_t O, Art L, Art R>
class TSpezial final : public TOperatorTerm {
public:
    using TOperatorTerm::TOperatorTerm;

    long double Berechne(const TArgumente& x, bool& ok) const override
    {
        // Left, then right, as the general routine. A value read twice in place (x*x) is loaded
        // once: an 80-bit load costs more than the comparison.
        const long double a = operand<L>(l_, x, ok);
        long double b;
        if constexpr (L == Art::Verweis && R == Art::Verweis) b = l_.ort == r_.ort ? a : *r_.ort;
        else if constexpr (L == Art::Variable && R == Art::Variable) b = l_.slot == r_.slot ? a : x[r_.slot];
        else b = operand<R>(r_, x, ok);
        if constexpr (O == U'+') return a + b;
        else if constexpr (O == U'-') return a - b;
        else if constexpr (O == U'*') return a * b;
        else if constexpr (O == U'/') return geteilt(a, b, ok);
        else return anwenden(TOperatorTerm::Op(), a, b, ok);
    }

private:
    template <Art A>
    static long double operand(const TOperand& o, const TArgumente& x, bool& ok)
    {
        if constexpr (A == Art::Variable) return x[o.slot];
        else if constexpr (A == Art::Zahl) return o.wert;
        else if constexpr (A == Art::Zahl64) return o.wert64;
        else if constexpr (A == Art::Tabelle) return o.tabelle->Wert(o.index);
        else if constexpr (A == Art::Verweis) return *o.ort;
        else return o.term->Berechne(x, ok);
    }
};

using TFabrik = TTermZeiger (*)(TTermZeiger, char32_t, TTermZeiger);

template <char32_t O, Art L, Art R>
TTermZeiger baue(TTermZeiger links, char32_t op, TTermZeiger rechts)
{
    return std::make_unique<TSpezial<O, L, R>>(std::move(links), op, std::move(rechts));
}

template <char32_t O, Art L>
TFabrik waehle(Art r)
{
    switch (r) {
    case Art::Variable: return &baue<O, L, Art::Variable>;
    case Art::Zahl: return &baue<O, L, Art::Zahl>;
    case Art::Zahl64: return &baue<O, L, Art::Zahl64>;
    case Art::Tabelle: return &baue<O, L, Art::Tabelle>;
    case Art::Verweis: return &baue<O, L, Art::Verweis>;
    default: return &baue<O, L, Art::Term>;
    }
}

template <char32_t O>
TFabrik waehle(Art l, Art r)
{
    switch (l) {
    case Art::Variable: return waehle<O, Art::Variable>(r);
    case Art::Zahl: return waehle<O, Art::Zahl>(r);
    case Art::Zahl64: return waehle<O, Art::Zahl64>(r);
    case Art::Tabelle: return waehle<O, Art::Tabelle>(r);
    case Art::Verweis: return waehle<O, Art::Verweis>(r);
    default: return waehle<O, Art::Term>(r);
    }
}

TFabrik waehle(char32_t op, Art l, Art r)
{
    switch (op) {
    case U'+': return waehle<U'+'>(l, r);
    case U'-': return waehle<U'-'>(l, r);
    case U'*': return waehle<U'*'>(l, r);
    case U'/': return waehle<U'/'>(l, r);
    default: return waehle<U'\0'>(l, r); // the other operators dispatch on Op
    }
}

} // namespace

long double OperatorWert(char32_t op, long double a, long double b, bool& ok) { return anwenden(op, a, b, ok); }

TOperatorTerm::TOperatorTerm(TTermZeiger links, char32_t op, TTermZeiger rechts)
    : TTerm("OpTerm", false), links_(std::move(links)), rechts_(std::move(rechts)), op_(op)
{
    if (!links_ || !rechts_) throw std::invalid_argument("operator term without operand");
    beschreibe(*links_, l_);
    beschreibe(*rechts_, r_);
}

TTermZeiger TOperatorTerm::Neu(TTermZeiger links, char32_t op, TTermZeiger rechts)
{
    if (!links || !rechts) throw std::invalid_argument("operator term without operand");
    TOperand l{}, r{};
    return waehle(op, beschreibe(*links, l), beschreibe(*rechts, r))(std::move(links), op, std::move(rechts));
}

long double TOperatorTerm::Berechne(const TArgumente& x, bool& ok) const
{
    const long double a = links_->Berechne(x, ok);
    const long double b = rechts_->Berechne(x, ok);
    return anwenden(op_, a, b, ok);
}

TTermZeiger TOperatorTerm::Kopie() const { return Neu(links_->Kopie(), op_, rechts_->Kopie()); }

TTermZeiger TOperatorTerm::Ersetze(const TTerm& muster, const TTerm& ersatz) const
{
    if (Kennung() == muster.Kennung()) return ersatz.Kopie();
    return Neu(links_->Ersetze(muster, ersatz), op_, rechts_->Ersetze(muster, ersatz));
}

} // namespace sim

#include "expressions/OperatorTerm.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace sim {

TOperatorTerm::TOperatorTerm(TTermZeiger links, char32_t op, TTermZeiger rechts)
    : TTerm("OpTerm", false), links_(std::move(links)), rechts_(std::move(rechts)), op_(op)
{
    if (!links_ || !rechts_) throw std::invalid_argument("operator term without operand");
}

bool GanzzahlFuerDiv(long double v, std::int32_t& n)
{
    const long double r = std::nearbyint(v); // the default rounding mode: nearest, ties to even
    if (!(r >= static_cast<long double>(INT32_MIN) && r <= static_cast<long double>(INT32_MAX))) return false;
    n = static_cast<std::int32_t>(r);
    return true;
}

namespace {

inline long double wahr(bool b) { return b ? 1.0L : 0.0L; }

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

} // namespace

long double TOperatorTerm::Berechne(const TArgumente& x, bool& ok) const
{
    const long double a = links_->Berechne(x, ok);
    const long double b = rechts_->Berechne(x, ok);
    switch (op_) {
    case U'+': return a + b;
    case U'-': return a - b;
    case U'*': return a * b;
    case U'/':
        if (b == 0) {
            ok = false;
            return 0;
        }
        return a / b;
    case U':':
    case U'%': return ganzzahlig(op_, a, b, ok);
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

TTermZeiger TOperatorTerm::Kopie() const
{
    return std::make_unique<TOperatorTerm>(links_->Kopie(), op_, rechts_->Kopie());
}

TTermZeiger TOperatorTerm::Ersetze(const TTerm& muster, const TTerm& ersatz) const
{
    if (Kennung() == muster.Kennung()) return ersatz.Kopie();
    return std::make_unique<TOperatorTerm>(links_->Ersetze(muster, ersatz), op_, rechts_->Ersetze(muster, ersatz));
}

} // namespace sim

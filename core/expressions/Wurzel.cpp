#include "expressions/Wurzel.h"

#include <cmath>

namespace sim {

long double TWurzel::Berechne(const TArgumente& x, bool& ok) const
{
    if (grad_ <= 0) {
        ok = false;
        return 0;
    }
    return WurzelWert(argument_->Berechne(x, ok), grad_, ok);
}

long double WurzelWert(long double a, std::int32_t grad, bool& ok)
{
    if (!(a >= 0)) {
        ok = false;
        return 0;
    }
    if (a == 0) return 0;
    return std::exp(std::log(a) / static_cast<long double>(grad));
}

TTermZeiger TWurzel::Kopie() const { return std::make_unique<TWurzel>(argument_->Kopie(), grad_); }

TTermZeiger TWurzel::Ersetze(const TTerm& muster, const TTerm& ersatz) const
{
    if (Kennung() == muster.Kennung()) return ersatz.Kopie();
    return std::make_unique<TWurzel>(argument_->Ersetze(muster, ersatz), grad_);
}

} // namespace sim

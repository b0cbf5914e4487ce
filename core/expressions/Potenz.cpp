#include "expressions/Potenz.h"

#include "expressions/KonstantenTerme.h"
#include "expressions/Variable.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace sim {

namespace {

constexpr std::uint64_t MaxMultiplikationen = std::uint64_t{1} << 16;
constexpr long double Zwei64 = 18446744073709551616.0L; // 2^64
constexpr std::uint64_t KleineAnzahl = 64;             // up to here a plain loop is cheapest

// The power for a negative integer exponent, from the product for its magnitude.
inline long double kehrwert(long double produkt, bool& ok)
{
    if (produkt == 0) {
        ok = false;
        return 0;
    }
    return 1 / produkt;
}

} // namespace

long double WiederholtMultipliziert(long double basis, long double anzahl)
{
    // Every value of 2^64 and above is an even integer in 80-bit extended.
    const bool riesig = !(anzahl < Zwei64);
    const std::uint64_t n = riesig ? UINT64_MAX : static_cast<std::uint64_t>(anzahl);
    long double produkt = 1;
    if (n <= KleineAnzahl) {
        for (std::uint64_t i = 0; i < n; ++i) produkt *= basis;
        return produkt;
    }
    std::uint64_t i = 0;
    for (; i < n && i < MaxMultiplikationen; ++i) {
        const long double neu = produkt * basis;
        // Every further multiplication gives the same value; a zero whose sign a negative base flips
        // (0 == -0) alternates instead.
        if (neu == produkt && std::signbit(neu) == std::signbit(produkt)) return neu;
        if (neu == -produkt) { // every further multiplication flips the sign
            const std::uint64_t schon = i + 1;
            const bool restUngerade = riesig ? (schon & 1) != 0 : ((n - schon) & 1) != 0;
            return restUngerade ? -neu : neu;
        }
        if (std::isnan(neu)) return neu;
        produkt = neu;
    }
    if (i == n) return produkt;
    return produkt * std::pow(basis, anzahl - static_cast<long double>(i));
}

TPotenz::TPotenz(TTermZeiger basis, TTermZeiger exponent)
    : TFunktionsTerm("Potenz", std::move(basis)), exponent_(std::move(exponent))
{
    if (!exponent_) throw std::invalid_argument("power without exponent");
    SetzeIstKonstant(Argument().IstKonstant() && exponent_->IstKonstant());
    festerExponent_ = FesterZahlwert(*exponent_, festerWert_);
}

long double PotenzWert(long double b, long double p, bool& ok)
{
    if (!ok) return 0;
    const long double ganz = std::trunc(p);
    if (p - ganz != 0) { // also NaN and the infinities, whose fractional part is NaN
        if (b > 0) return std::exp(p * std::log(b));
        if (!(b == 0 && p > 0)) ok = false;
        return 0;
    }
    const long double produkt = WiederholtMultipliziert(b, std::fabs(p));
    return p >= 0 ? produkt : kehrwert(produkt, ok);
}

long double TPotenz::Berechne(const TArgumente& x, bool& ok) const
{
    const long double b = argument_->Berechne(x, ok);
    const long double p = festerExponent_ ? festerWert_ : exponent_->Berechne(x, ok);
    return PotenzWert(b, p, ok);
}

namespace {

// base ^ n for a fixed integer n with |n| <= KleineAnzahl.
template <bool Variable>
class TKleinePotenz final : public TPotenz {
public:
    TKleinePotenz(TTermZeiger basis, TTermZeiger exponent, int n, std::size_t slot)
        : TPotenz(std::move(basis), std::move(exponent)), anzahl_(n < 0 ? -n : n), negativ_(n < 0), slot_(slot)
    {
    }
    long double Berechne(const TArgumente& x, bool& ok) const override
    {
        long double b;
        if constexpr (Variable) b = x[slot_];
        else b = argument_->Berechne(x, ok);
        long double produkt = 1;
        for (int i = 0; i < anzahl_; ++i) produkt *= b;
        return negativ_ ? kehrwert(produkt, ok) : produkt;
    }

private:
    int anzahl_;
    bool negativ_;
    std::size_t slot_;
};

} // namespace

TTermZeiger TPotenz::Neu(TTermZeiger basis, TTermZeiger exponent)
{
    if (!basis || !exponent) throw std::invalid_argument("power without base or exponent");
    const auto* r = dynamic_cast<const TRationaleKonstante*>(exponent.get());
    const long double limit = static_cast<long double>(KleineAnzahl);
    if (!r || r->Nenner() != 1 || std::fabs(static_cast<long double>(r->Zaehler())) > limit)
        return std::make_unique<TPotenz>(std::move(basis), std::move(exponent));
    const int n = r->Zaehler();
    const auto* v = dynamic_cast<const TVariable*>(basis.get());
    if (v && v->HatSlot())
        return std::make_unique<TKleinePotenz<true>>(std::move(basis), std::move(exponent), n, static_cast<std::size_t>(v->Index()));
    return std::make_unique<TKleinePotenz<false>>(std::move(basis), std::move(exponent), n, 0);
}

TTermZeiger TPotenz::Kopie() const { return Neu(argument_->Kopie(), exponent_->Kopie()); }

TTermZeiger TPotenz::Ersetze(const TTerm& muster, const TTerm& ersatz) const
{
    if (Kennung() == muster.Kennung()) return ersatz.Kopie();
    return Neu(argument_->Ersetze(muster, ersatz), exponent_->Ersetze(muster, ersatz));
}

} // namespace sim

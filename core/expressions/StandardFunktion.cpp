#include "expressions/StandardFunktion.h"

#include "expressions/Variable.h"
#include "base/Fehler.h"

#include <cmath>
#include <numbers>

namespace sim {

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

long double nichtOk(bool& ok)
{
    ok = false;
    return 0;
}

// Frac(v) = 0, exactly; false for NaN and the infinities (whose fractional part is NaN).
bool istGanzzahl(long double v) { return v - std::trunc(v) == 0; }
bool istUngeradeGanzzahl(long double v) { return istGanzzahl(v) && std::fabs(std::fmod(v, 2.0L)) == 1; }

// Radians.
long double fAbs(long double x, bool&) { return std::fabs(x); }
long double fSin(long double x, bool&) { return std::sin(x); }
long double fCos(long double x, bool&) { return std::cos(x); }
long double fTan(long double x, bool& ok) { return istUngeradeGanzzahl(2 * x / Pi) ? nichtOk(ok) : std::tan(x); }
long double fCot(long double x, bool& ok) { return istGanzzahl(x / Pi) ? nichtOk(ok) : std::cos(x) / std::sin(x); }
long double fExp(long double x, bool&) { return std::exp(x); }
long double fLn(long double x, bool& ok) { return x > 0 ? std::log(x) : nichtOk(ok); }
long double fSqrt(long double x, bool& ok) { return x >= 0 ? std::sqrt(x) : nichtOk(ok); }
long double fArcsin(long double x, bool& ok)
{
    if (!(x >= -1 && x <= 1)) return nichtOk(ok);
    if (x == 1) return Pi / 2;
    if (x == -1) return -Pi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}
long double fArccos(long double x, bool& ok)
{
    if (!(x >= -1 && x <= 1)) return nichtOk(ok);
    if (x == 0) return Pi / 2;
    const long double w = std::atan(std::sqrt(1 - x * x) / x);
    return x < 0 ? w + Pi : w;
}
long double fArctan(long double x, bool&) { return std::atan(x); }
// The formula function's own rounding: halves go up, and negative values are truncated.
long double fRound(long double x, bool&)
{
    const long double ganz = std::trunc(x);
    return x - ganz >= 0.5L ? ganz + 1 : ganz;
}
// Truncation through a 64-bit integer: values beyond its range (and NaN) are not ok.
long double fTrunc(long double x, bool& ok)
{
    const long double ganz = std::trunc(x);
    constexpr long double grenze = 9223372036854775808.0L; // 2^63
    return ganz >= -grenze && ganz < grenze ? ganz : nichtOk(ok);
}
long double fInt(long double x, bool&) { return std::trunc(x); }
long double fFrac(long double x, bool&) { return x - std::trunc(x); }
long double fGauss(long double x, bool&) { return std::floor(x); }
long double fSinh(long double x, bool&) { return std::sinh(x); }
long double fCosh(long double x, bool&) { return std::cosh(x); }
long double fTanh(long double x, bool&) { return std::tanh(x); }
long double fArsinh(long double x, bool&) { return std::log(x + std::sqrt(x * x + 1)); }
// Outside their domains (x < 1, |x| > 1) these would only yield NaN; they are not ok instead.
long double fArcosh(long double x, bool& ok)
{
    return x >= 1 ? std::log(x + (x + 1) * std::sqrt((x - 1) / (x + 1))) : nichtOk(ok);
}
long double fArtanh(long double x, bool& ok)
{
    return x >= -1 && x <= 1 ? 0.5L * std::log((1 + x) / (1 - x)) : nichtOk(ok); // ±infinity at ±1
}
// Degrees.
long double bogen(long double grad) { return grad * Pi / 180; }
long double grad(long double bogen) { return bogen * 180 / Pi; }
long double fSIN(long double x, bool&) { return std::sin(bogen(x)); }
long double fCOS(long double x, bool&) { return std::cos(bogen(x)); }
long double fTAN(long double x, bool& ok) { return istUngeradeGanzzahl(x / 90) ? nichtOk(ok) : std::tan(bogen(x)); }
long double fCOT(long double x, bool& ok)
{
    if (istGanzzahl(x / 180)) return nichtOk(ok);
    const long double b = bogen(x);
    return std::cos(b) / std::sin(b);
}
long double fARCSIN(long double x, bool& ok)
{
    if (!(x >= -1 && x <= 1)) return nichtOk(ok);
    if (x == 1) return 90;
    if (x == -1) return -90;
    return grad(std::atan(x / std::sqrt(1 - x * x)));
}
long double fARCCOS(long double x, bool& ok)
{
    if (!(x >= -1 && x <= 1)) return nichtOk(ok);
    if (x == 0) return 90;
    const long double w = grad(std::atan(std::sqrt(1 - x * x) / x));
    return x < 0 ? w + 180 : w;
}
long double fARCTAN(long double x, bool&) { return grad(std::atan(x)); }
// Two arguments.
long double fMin(long double a, long double b, bool&) { return b < a ? b : a; }
long double fMax(long double a, long double b, bool&) { return a < b ? b : a; }

// How the argument is read: through its own evaluation, as a slot of x, or where it is kept.
enum class Lesart { Term, Variable, Verweis };

template <TRechenfunktion F, Lesart L>
class TSpezial final : public TStandardFunktion {
public:
    TSpezial(std::string_view name, TTermZeiger argument, std::size_t slot, const long double* ort)
        : TStandardFunktion(name, std::move(argument)), slot_(slot), ort_(ort)
    {
    }
    long double Berechne(const TArgumente& x, bool& ok) const override
    {
        if constexpr (L == Lesart::Variable) return F(x[slot_], ok);
        else if constexpr (L == Lesart::Verweis) return F(*ort_, ok);
        else return F(argument_->Berechne(x, ok), ok);
    }

private:
    std::size_t slot_;
    const long double* ort_;
};

using TFabrik = TTermZeiger (*)(std::string_view, TTermZeiger);

template <TRechenfunktion F>
TTermZeiger baue(std::string_view name, TTermZeiger argument)
{
    const auto* v = dynamic_cast<const TVariable*>(argument.get());
    if (v && v->HatSlot())
        return std::make_unique<TSpezial<F, Lesart::Variable>>(name, std::move(argument), static_cast<std::size_t>(v->Index()), nullptr);
    if (const auto* r = dynamic_cast<const TWertVerweis*>(argument.get()))
        return std::make_unique<TSpezial<F, Lesart::Verweis>>(name, std::move(argument), 0, r->Ort());
    return std::make_unique<TSpezial<F, Lesart::Term>>(name, std::move(argument), 0, nullptr);
}

struct Eintrag {
    std::string_view name;
    TRechenfunktion f1;
    TRechenfunktion2 f2;
    TFabrik fabrik;
};

// In the order of Funktionsliste: a short name selects the first entry it begins.
constexpr Eintrag Funktionen[] = {
    {"abs", fAbs, nullptr, &baue<fAbs>},
    {"sin", fSin, nullptr, &baue<fSin>},
    {"cos", fCos, nullptr, &baue<fCos>},
    {"tan", fTan, nullptr, &baue<fTan>},
    {"cot", fCot, nullptr, &baue<fCot>},
    {"exp", fExp, nullptr, &baue<fExp>},
    {"ln", fLn, nullptr, &baue<fLn>},
    {"sqrt", fSqrt, nullptr, &baue<fSqrt>},
    {"arcsin", fArcsin, nullptr, &baue<fArcsin>},
    {"arccos", fArccos, nullptr, &baue<fArccos>},
    {"arctan", fArctan, nullptr, &baue<fArctan>},
    {"round", fRound, nullptr, &baue<fRound>},
    {"trunc", fTrunc, nullptr, &baue<fTrunc>},
    {"int", fInt, nullptr, &baue<fInt>},
    {"frac", fFrac, nullptr, &baue<fFrac>},
    {"gauss", fGauss, nullptr, &baue<fGauss>},
    {"sinh", fSinh, nullptr, &baue<fSinh>},
    {"cosh", fCosh, nullptr, &baue<fCosh>},
    {"tanh", fTanh, nullptr, &baue<fTanh>},
    {"Arsinh", fArsinh, nullptr, &baue<fArsinh>},
    {"Arcosh", fArcosh, nullptr, &baue<fArcosh>},
    {"Artanh", fArtanh, nullptr, &baue<fArtanh>},
    {"min", nullptr, fMin, nullptr},
    {"max", nullptr, fMax, nullptr},
    {"SIN", fSIN, nullptr, &baue<fSIN>},
    {"COS", fCOS, nullptr, &baue<fCOS>},
    {"TAN", fTAN, nullptr, &baue<fTAN>},
    {"COT", fCOT, nullptr, &baue<fCOT>},
    {"ARCSIN", fARCSIN, nullptr, &baue<fARCSIN>},
    {"ARCCOS", fARCCOS, nullptr, &baue<fARCCOS>},
    {"ARCTAN", fARCTAN, nullptr, &baue<fARCTAN>},
};

const Eintrag* eintragVon(std::string_view name)
{
    if (name.empty()) return nullptr;
    for (const Eintrag& e : Funktionen)
        if (e.name.substr(0, name.size()) == name) return &e;
    return nullptr;
}

[[noreturn]] void unbekannt(std::string_view name)
{
    throw EFehler("Kennung " + std::string(name) + "! nicht bekannt oder Subterm = nil");
}

TTermZeiger geprueft(std::string_view name, TTermZeiger argument, bool zweistellig)
{
    const Eintrag* e = eintragVon(name);
    if (!e || !argument || (e->f2 != nullptr) != zweistellig) unbekannt(name);
    return argument;
}

} // namespace

int StelligkeitVon(std::string_view name)
{
    const Eintrag* e = eintragVon(name);
    return !e ? 0 : e->f2 ? 2 : 1;
}

std::string_view VollerFunktionsname(std::string_view name)
{
    const Eintrag* e = eintragVon(name);
    return e ? e->name : std::string_view();
}

TStandardFunktion::TStandardFunktion(std::string_view name, TTermZeiger argument)
    : TFunktionsTerm(name, geprueft(name, std::move(argument), false)), Rechenfunktion(eintragVon(name)->f1)
{
}

TTermZeiger TStandardFunktion::Neu(std::string_view name, TTermZeiger argument)
{
    const Eintrag* e = eintragVon(name);
    if (!e || !e->fabrik || !argument) unbekannt(name);
    return e->fabrik(name, std::move(argument));
}

TTermZeiger TStandardFunktion::Kopie() const { return Neu(Kennung(), argument_->Kopie()); }

TTermZeiger TStandardFunktion::Ersetze(const TTerm& muster, const TTerm& ersatz) const
{
    if (Kennung() == muster.Kennung()) return ersatz.Kopie();
    return Neu(Kennung(), argument_->Ersetze(muster, ersatz));
}

TStandardFunktion2::TStandardFunktion2(std::string_view name, TTermZeiger argument1, TTermZeiger argument2)
    : TFunktionsTerm2(name, geprueft(name, std::move(argument1), true), geprueft(name, std::move(argument2), true)),
      Rechenfunktion(eintragVon(name)->f2)
{
}

TTermZeiger TStandardFunktion2::Kopie() const
{
    return std::make_unique<TStandardFunktion2>(Kennung(), argument1_->Kopie(), argument2_->Kopie());
}

TTermZeiger TStandardFunktion2::Ersetze(const TTerm& muster, const TTerm& ersatz) const
{
    if (Kennung() == muster.Kennung()) return ersatz.Kopie();
    return std::make_unique<TStandardFunktion2>(Kennung(), argument1_->Ersetze(muster, ersatz),
                                                argument2_->Ersetze(muster, ersatz));
}

} // namespace sim

#include "expressions/KonstantenTerme.h"

#include "base/Zahltext.h"
#include "expressions/Konstantentabelle.h"

#include <cmath>
#include <numbers>

namespace sim {

TRationaleKonstante::TRationaleKonstante(std::int32_t zaehler, std::int32_t nenner)
    : TKonstantenTerm(std::to_string(zaehler) + "/" + std::to_string(nenner)), zaehler_(zaehler), nenner_(nenner),
      wert_(nenner == 0 ? 0.0L : static_cast<long double>(zaehler) / static_cast<long double>(nenner))
{
}

long double TRationaleKonstante::Berechne(const TArgumente&, bool& ok) const
{
    if (nenner_ == 0) ok = false;
    return wert_;
}

TTermZeiger TRationaleKonstante::Kopie() const { return std::make_unique<TRationaleKonstante>(zaehler_, nenner_); }

TReelleKonstante::TReelleKonstante(long double zahl) : TKonstantenTerm(ZahlFest(zahl, 2).substr(0, 5)), zahl_(zahl) {}

long double TReelleKonstante::Berechne(const TArgumente&, bool&) const { return zahl_; }

TTermZeiger TReelleKonstante::Kopie() const { return std::make_unique<TReelleKonstante>(zahl_); }

TBenannteKonstante::TBenannteKonstante(std::string_view name, std::int32_t index, const TKonstantentabelle& tabelle)
    : TKonstantenTerm(name), index_(index), tabelle_(&tabelle)
{
    if (index_ < 0) {
        if (name == "pi") festwert_ = std::numbers::pi_v<long double>;
        else if (name == "e") festwert_ = std::exp(1.0L);
        else if (name == "g") festwert_ = 9.8062L;
    }
}

long double TBenannteKonstante::Berechne(const TArgumente&, bool&) const
{
    return index_ < 0 ? festwert_ : tabelle_->Wert(index_);
}

// The copy re-derives Festwert from its (possibly cut) name, as the constructor does.
TTermZeiger TBenannteKonstante::Kopie() const { return std::make_unique<TBenannteKonstante>(Kennung(), index_, *tabelle_); }

bool FesterZahlwert(const TTerm& t, long double& wert)
{
    if (const auto* r = dynamic_cast<const TRationaleKonstante*>(&t)) {
        if (r->Nenner() == 0) return false; // not ok when evaluated
        wert = r->Wert();
        return true;
    }
    if (const auto* z = dynamic_cast<const TReelleKonstante*>(&t)) {
        wert = z->Zahl();
        return true;
    }
    return false;
}

} // namespace sim

#include "expressions/Konstantentabelle.h"

namespace sim {

void TKonstantentabelle::Eintragen(const std::string& name, long double wert)
{
    KonstantenWerte.resize(namen_.size(), 0.0L);
    index_.emplace(name, static_cast<int>(namen_.size()));
    namen_.push_back(name);
    KonstantenWerte.push_back(wert);
}

void TKonstantentabelle::Austragen(int slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= namen_.size()) return;
    const auto stelle = static_cast<std::size_t>(slot);
    namen_.erase(namen_.begin() + slot);
    if (stelle < KonstantenWerte.size()) KonstantenWerte.erase(KonstantenWerte.begin() + slot);
    KonstantenWerte.resize(namen_.size(), 0.0L);
    // The slots behind move, and a later duplicate of the removed name may now come first.
    index_.clear();
    for (std::size_t i = 0; i < namen_.size(); ++i) index_.emplace(namen_[i], static_cast<int>(i));
}

void TKonstantentabelle::Leeren()
{
    namen_.clear();
    index_.clear();
    KonstantenWerte.clear();
}

const TKonstantentabelle& KeineKonstanten()
{
    static const TKonstantentabelle leer;
    return leer;
}

} // namespace sim

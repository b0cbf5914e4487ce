#include "expressions/Konstantentabelle.h"

#include <algorithm>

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
    const std::string name = std::move(namen_[stelle]);
    namen_.erase(namen_.begin() + slot);
    if (stelle < KonstantenWerte.size()) KonstantenWerte.erase(KonstantenWerte.begin() + slot);
    KonstantenWerte.resize(namen_.size(), 0.0L);
    // The slots behind move down; where the removed slot was the first of its name, a later one
    // of that name takes its place.
    for (auto& [n, s] : index_)
        if (s > slot) --s;
    const auto erster = index_.find(name);
    if (erster->second != slot) return;
    const auto spaeter = std::find(namen_.begin() + slot, namen_.end(), name);
    if (spaeter == namen_.end())
        index_.erase(erster);
    else
        erster->second = static_cast<int>(spaeter - namen_.begin());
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

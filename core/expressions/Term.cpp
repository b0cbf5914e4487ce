#include "expressions/Term.h"

#include <stdexcept>

namespace sim {

std::string KennungAus(std::string_view name)
{
    // Count UTF-8 lead bytes so that a cut never splits a character.
    std::size_t zeichen = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
        if (zeichen == MaxKennungLaenge) return std::string(name.substr(0, i));
        ++zeichen;
    }
    return std::string(name);
}

TTermZeiger TTerm::Ersetze(const TTerm& muster, const TTerm& ersatz) const
{
    // The leaf rule: the replacement where the Kennung matches, else the leaf itself.
    return Kennung() == muster.Kennung() ? ersatz.Kopie() : Kopie();
}

TFunktionsTerm::TFunktionsTerm(std::string_view kennung, TTermZeiger argument)
    : TTerm(kennung, false), argument_(std::move(argument))
{
    if (!argument_) throw std::invalid_argument("function term without argument");
}

TFunktionsTerm2::TFunktionsTerm2(std::string_view kennung, TTermZeiger argument1, TTermZeiger argument2)
    : TTerm(kennung, false), argument1_(std::move(argument1)), argument2_(std::move(argument2))
{
    if (!argument1_ || !argument2_) throw std::invalid_argument("function term without argument");
}

} // namespace sim

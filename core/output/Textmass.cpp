#include "output/Textmass.h"

#include "base/Massstab.h"

namespace sim {

namespace {

TTextmesser& Messer()
{
    static TTextmesser messer;
    return messer;
}

} // namespace

void TextmesserSetzen(TTextmesser messer) { Messer() = std::move(messer); }

int Textbreite(const std::string& text)
{
    if (Messer()) return Messer()(text);
    return static_cast<int>(text.size()) * Skaliere(6);
}

} // namespace sim

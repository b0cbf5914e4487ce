#include "output/Textmass.h"

#include "base/Globale.h"

namespace sim {

namespace {

TTextmesser messer_ = nullptr;

} // namespace

void TextmesserSetzen(TTextmesser messer) { messer_ = messer; }

int Textbreite(const std::string& text)
{
    if (messer_ != nullptr) return messer_(text);
    return static_cast<int>(text.size()) * Skaliere(6);
}

} // namespace sim

#pragma once
// The builders of the standard layouts: marked-up text, brackets, absolute-value bars, fractions,
// roots, powers and the integral sign with limits. Each takes ownership of the pieces passed to it
// and returns a new collecting foil.

#include "listing/Folie.h"

#include <memory>
#include <string>

namespace sim {

using TSammelZeiger = std::unique_ptr<TSammelFolie>;

// A text with markup: "*i<...>" sets the inner text as an index, "*u<...>" underlines it; markup
// nests. A star not followed by a letter and "<" is plain text, and so is markup of another
// letter or markup without its closing ">", so no text is ever lost.
TFolieZeiger TextFolie(const TLeinwand& leinwand, const std::string& text, float s);
// vor, then `unterstrichen` underlined, then nach: all three plain text (window captions, which
// may hold "<" or ">").
TSammelZeiger UnterstrichenFolie(const TLeinwand& leinwand, const std::string& vor, const std::string& unterstrichen,
                                 const std::string& nach, float s);

TSammelZeiger KlammerFolie(const TLeinwand& leinwand, TFolieZeiger f, float s);
TSammelZeiger BetragFolie(const TLeinwand& leinwand, TFolieZeiger f, float s);
// At the numerator's size; the bar is as wide as the wider part.
TSammelZeiger BruchFolie(const TLeinwand& leinwand, TFolieZeiger zaehler, TFolieZeiger nenner);
// At the radicand's size; the degree is written small at the sign unless it is 2.
TSammelZeiger WurzelFolie(const TLeinwand& leinwand, TFolieZeiger radikand, int grad);
// The exponent, built at the smaller size, raised and set right of the base.
TSammelZeiger PotenzFolie(const TLeinwand& leinwand, TFolieZeiger basis, TFolieZeiger exponent, float s);
// An integral sign with optional limits (built at 0.8 s by the caller).
TSammelZeiger IntegralFolie(const TLeinwand& leinwand, TFolieZeiger unten, TFolieZeiger oben, float s);

// The size of exponents and root degrees: round(s / 1.5).
float KleineGroesse(float s);

} // namespace sim

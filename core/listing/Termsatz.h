#pragma once
// Terms typeset themselves: every node kind of the term tree drawn with the pieces and builders of
// the typesetting kernel. An operand is set in brackets wherever it binds weaker than its parent,
// or equally on the right of a parent that is not associative (a - (b - c), a div (b * c),
// comparisons), and wherever it would start with a minus right after a sign.

#include "listing/Folie.h"

namespace sim {

class TTerm;

// The picture of `term` at size s (points); the caller owns it. An operator code that has no sign
// raises EFehler "unbekannter Operator".
TFolieZeiger TermFolie(const TLeinwand& leinwand, const TTerm& term, float s);

} // namespace sim

#pragma once
// The controls of the function table (its grid of intervals and the ".." of the table editor) and
// of the aggregator (its type list, the parameters' ranges and the "+" of a second parameter).

namespace simapp {

// Enters the makers for blocks of types 14 and 19.
void VerfahrenBlockInhalteEintragen();

} // namespace simapp

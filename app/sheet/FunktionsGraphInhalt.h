#pragma once
// The controls of a function-graph block: the data file's name (typed while recording), the
// "recording" box, the round button that opens the graph editor, and the definition range.

namespace simapp {

// Enters the maker for blocks of type 11.
void FunktionsGraphInhaltEintragen();

} // namespace simapp

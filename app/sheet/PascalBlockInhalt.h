#pragma once
// The controls of a Pascal function block: its memo, the ".." button that opens the Pascal window
// and the "+" that adds an input.

namespace simapp {

// Enters the maker for blocks of type 21.
void PascalBlockInhaltEintragen();

} // namespace simapp

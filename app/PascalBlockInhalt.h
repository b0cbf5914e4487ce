#pragma once
// The controls of a Pascal function block: its memo and the ".." button that opens the Pascal window.

namespace simapp {

// Enters the maker for blocks of type 21.
void PascalBlockInhaltEintragen();

} // namespace simapp

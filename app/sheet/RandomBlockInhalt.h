#pragma once
// The controls of a random source block: the list of distributions, the check box "synchron" and
// the two parameter edits with their names.

namespace simapp {

// Enters the maker for blocks of type 12.
void RandomBlockInhaltEintragen();

} // namespace simapp

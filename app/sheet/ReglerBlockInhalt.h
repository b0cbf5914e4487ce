#pragma once
// The control inside a slider block: the label with the slider's value (its track bar sits in the
// main window).

namespace simapp {

// Enters the maker for blocks of type 13.
void ReglerBlockInhaltEintragen();

} // namespace simapp

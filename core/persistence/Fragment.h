#pragma once
// Copying and pasting blocks: a selection written as a model file of its own (FragmentText in
// Modelldatei.h), read back into another place of the same or another document.

#include <memory>
#include <string_view>
#include <vector>

namespace sim {

class TBauElement;
class TBefehl;
class TDokument;

// Where pasted blocks go: with AnPunkt the top-left corner of the fragment's blocks is put at
// (X, Y); otherwise every block moves by (X, Y).
struct TEinfuegeort {
    bool AnPunkt = false;
    int X = 0, Y = 0;
};

// The edit a paste of `text` into `ziel` makes, not made yet: the fragment's blocks placed at
// `ort`, with fresh identifiers where theirs are taken in `ziel` (the first free one of their
// type letter, K1 -> K2; the formulas, value lists and programs of the pasted blocks follow the new
// names), and the wires among them. A text that is no valid model file raises the model reader's
// message, and `ziel` stays as it was.
// `eingefuegt` receives the blocks the edit puts into the circuit.
std::unique_ptr<TBefehl> FragmentEinfuegen(TDokument& ziel, std::string_view text, TEinfuegeort ort,
                                           std::vector<TBauElement*>* eingefuegt = nullptr);

} // namespace sim

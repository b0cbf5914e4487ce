#pragma once
// Creates a block by its Typ: the construction menu, the model file reader and the headless runner
// go through it. Each block folder enters its types (see Blocktypen.h at the top of the core).

#include <memory>
#include <string>

namespace sim {

class TBauElement;

using TBlockErzeuger = std::unique_ptr<TBauElement> (*)(int x, int y, const std::string& bezeichner);

// Enters (or replaces) the creator of `typ`; raises EFehler for a number outside 0..23.
void BlocktypEintragen(int typ, TBlockErzeuger erzeuger);
// True when a creator is entered for `typ`.
bool BlocktypBekannt(int typ);
// A new block of `typ` at (x, y) in its minimum size; raises EFehler when the type is unknown.
std::unique_ptr<TBauElement> BlockErzeugen(int typ, int x, int y, const std::string& bezeichner);

// The creator of a block class built from (x, y, bezeichner), for BlocktypEintragen.
template <class T> std::unique_ptr<TBauElement> ErzeugeBlock(int x, int y, const std::string& bezeichner)
{
    return std::make_unique<T>(x, y, bezeichner);
}

} // namespace sim

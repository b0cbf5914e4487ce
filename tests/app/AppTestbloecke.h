#pragma once
// The model tests' small blocks, entered in the block factory for the construction menu while a
// GUI test runs: a constant with a text field, an operator summing two inputs, a function with a
// growing input list, a display, and a store.

#include "../core/model/Testbloecke.h"
#include "model/Blockfabrik.h"

#include <initializer_list>

namespace simapp::test {

template <class T, class... Args> std::unique_ptr<sim::TBauElement> Am(int x, int y, Args... args)
{
    auto block = std::make_unique<T>(args...);
    block->Links = x;
    block->Oben = y;
    return block;
}

inline void TestbloeckeAustragen()
{
    for (int typ = 0; typ < sim::AnzahlTypen; ++typ) sim::BlocktypEintragen(typ, nullptr);
}

// Only the test blocks, whatever an earlier test of the same process entered.
inline void TestbloeckeEintragen()
{
    using namespace testbloecke;
    TestbloeckeAustragen();
    sim::BlocktypEintragen(sim::TypKonstante, [](int x, int y, const std::string& n) { return Am<TWert>(x, y, n, std::string("1")); });
    sim::BlocktypEintragen(sim::TypOperator, [](int x, int y, const std::string& n) { return Am<TSumme>(x, y, n); });
    sim::BlocktypEintragen(sim::TypFunktion, [](int x, int y, const std::string& n) { return Am<TFunktionsblock>(x, y, n); });
    sim::BlocktypEintragen(sim::TypAnzeige, [](int x, int y, const std::string& n) { return Am<TRekorder>(x, y, n); });
    sim::BlocktypEintragen(sim::TypSpeicher, [](int x, int y, const std::string& n) { return Am<TSpeicherblock>(x, y, n); });
}

} // namespace simapp::test

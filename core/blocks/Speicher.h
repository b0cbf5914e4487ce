#pragma once
// The store: a one-step delay. At step k it outputs what its input had before step k; input 2
// ("x") gives the start value.

#include "model/Element.h"

#include <string>

namespace sim {

class TSpeicher : public TSynchronElement {
public:
    TSpeicher(int x, int y, const std::string& bezeichner);

    long double Zustand = 0;

    // Input 1 must be connected; the state starts at input 2's value (0 when it is open).
    void Init() override;
    void up() override;                        // latches input 1
    void down() override;                      // the state becomes the latched value
    // "S1 := <input 1>;  Startwert: S1(0) := <input 2>"
    void Ausgeben(TGleichungsListe& liste) override;
};

// Init of the store and the integrator: input 1 must be connected, the state starts at input 2's
// value or 0, and is the output.
void StartwertSetzen(TSynchronElement& block, long double& zustand);

} // namespace sim

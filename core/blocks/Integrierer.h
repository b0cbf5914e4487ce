#pragma once
// The integrator: explicit Euler steps y(k) = y(k−1) + Δt·f(k−1) of its input 1 ("f(t)"),
// starting at input 2 ("x").

#include "model/Element.h"
#include "model/Laufzustand.h"

#include <string>

namespace sim {

class TIntegrierer : public TSynchronElement {
public:
    TIntegrierer(int x, int y, const std::string& bezeichner);

    long double& Zustand = A[1];               // the state is the output

    void Init() override;                      // as the store's
    void up() override;                        // latches input 1
    void down() override;                      // one Euler step (the circuit's step does both in place: EulerSchritt)
    void Resizing() override;                  // the output stays 40 units from the right edge
    void Ausgeben(TGleichungsListe& liste) override;

private:
    const TLaufzustand* lauf_ = &Laufzustand(); // deltaT without a call in the step; bound at Init
};

// The fraction d over dt of the equations view.
TTermZeiger DnachDt();

} // namespace sim

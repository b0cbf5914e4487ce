#pragma once
// The time block: the model time t0 + k·Δt of step k, computed by multiplication so that no
// rounding error accumulates over a run. It can say its value for any step.

#include "model/Element.h"
#include "model/Laufzustand.h"

#include <string>

namespace sim {

class TZeit : public TSynchronElement {
public:
    TZeit(int x, int y, const std::string& bezeichner);

    void Init() override;                      // t0
    void down() override;                      // t0 + k·Δt
    bool CanRandomAccess(int n) override;      // always
    long double GetfutA(int n) override;       // t0 + (k + n)·Δt
    void Ausgeben(TGleichungsListe& liste) override; // "Zeit: Z1 = t"

private:
    const TLaufzustand* lauf_ = &Laufzustand(); // bound again at every Init
};

} // namespace sim

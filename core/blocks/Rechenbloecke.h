#pragma once
// The computing blocks of this folder: constants, sliders, operators, functions, time, store,
// integrator, differentiator and random source.

namespace sim {

// Enters their creators into the block factory.
void RechenbloeckeEintragen();

} // namespace sim

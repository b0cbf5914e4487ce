#pragma once
// The computing blocks of this folder: constants, operators, functions, time, store, integrator
// and differentiator.

namespace sim {

// Enters their creators into the block factory.
void RechenbloeckeEintragen();

} // namespace sim

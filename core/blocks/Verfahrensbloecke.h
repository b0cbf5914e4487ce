#pragma once
// The blocks that evaluate other blocks many times per read (the equation and the aggregator) and
// the function table.

namespace sim {

// Enters their creators into the block factory.
void VerfahrensbloeckeEintragen();

} // namespace sim

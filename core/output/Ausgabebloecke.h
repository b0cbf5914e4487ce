#pragma once
// The output blocks of this folder: display, statistics and function graph.

namespace sim {

// Enters their creators into the block factory.
void AusgabebloeckeEintragen();

} // namespace sim

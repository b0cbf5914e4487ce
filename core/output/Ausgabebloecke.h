#pragma once
// The output blocks of this folder: display and statistics.

namespace sim {

// Enters their creators into the block factory.
void AusgabebloeckeEintragen();

} // namespace sim

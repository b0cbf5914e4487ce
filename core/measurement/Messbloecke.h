#pragma once
// The sensor blocks: the serial sensor block (type 16) and the USB sensor block (type 17).

namespace sim {

void MessbloeckeEintragen();

} // namespace sim

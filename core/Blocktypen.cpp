#include "Blocktypen.h"

#include "output/Display.h"

namespace sim {

// Each block folder adds one line here as its blocks arrive.
void AlleBlocktypenEintragen()
{
    GraphbloeckeEintragen();
}

} // namespace sim

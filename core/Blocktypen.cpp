#include "Blocktypen.h"

#include "output/Tabelle.h"

namespace sim {

// Each block folder adds one line here as its blocks arrive.
void AlleBlocktypenEintragen()
{
    TabellenBlocktypEintragen();
}

} // namespace sim

#include "Blocktypen.h"

#include "output/Tabelle.h"
#include "blocks/Rechenbloecke.h"
#include "output/Ausgabebloecke.h"
#include "output/Display.h"
#include "pascal/PascalFunktion.h"
#include "tables/Record.h"

namespace sim {

// Each block folder adds one line here as its blocks arrive.
void AlleBlocktypenEintragen()
{
    TabellenBlocktypEintragen();
    RechenbloeckeEintragen();
    AusgabebloeckeEintragen();
    GraphbloeckeEintragen();
    PascalBlockEintragen();
    RecordEintragen();
}

} // namespace sim

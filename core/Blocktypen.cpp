#include "Blocktypen.h"

#include "output/Tabelle.h"
#include "blocks/Rechenbloecke.h"
#include "blocks/Verfahrensbloecke.h"
#include "measurement/Messbloecke.h"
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
    VerfahrensbloeckeEintragen();
    AusgabebloeckeEintragen();
    GraphbloeckeEintragen();
    PascalBlockEintragen();
    RecordEintragen();
    MessbloeckeEintragen();
}

} // namespace sim

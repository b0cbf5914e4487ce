#include "measurement/Messbloecke.h"

#include "measurement/CommElement.h"
#include "measurement/GoIOElement.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"

namespace sim {

void MessbloeckeEintragen()
{
    BlocktypEintragen(TypCommElement, ErzeugeBlock<TCommElement>);
    BlocktypEintragen(TypGoIOElement, ErzeugeBlock<TGoIOElement>);
}

} // namespace sim

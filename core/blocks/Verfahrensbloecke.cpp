#include "blocks/Verfahrensbloecke.h"

#include "blocks/Aggregierer.h"
#include "blocks/Gleichung.h"
#include "blocks/Tafel.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"

namespace sim {

void VerfahrensbloeckeEintragen()
{
    BlocktypEintragen(TypFunktionsTafel, &ErzeugeBlock<TTafel>);
    BlocktypEintragen(TypGleichung, &ErzeugeBlock<TGleichung>);
    BlocktypEintragen(TypAggregierer, &ErzeugeBlock<TAggregierer>);
}

} // namespace sim

#include "output/Ausgabebloecke.h"

#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "output/Anzeige.h"
#include "output/FunktionsGraph.h"
#include "output/Kennwerte.h"

namespace sim {

void AusgabebloeckeEintragen()
{
    BlocktypEintragen(TypAnzeige, &ErzeugeBlock<TAnzeige>);
    BlocktypEintragen(TypKennwerte, &ErzeugeBlock<TKennwerte>);
    BlocktypEintragen(TypFunktionsGraph, &ErzeugeBlock<TFunktionsGraph>);
}

} // namespace sim

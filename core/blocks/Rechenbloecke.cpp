#include "blocks/Rechenbloecke.h"

#include "blocks/Differenzierer.h"
#include "blocks/Ecke.h"
#include "blocks/Funktion.h"
#include "blocks/Integrierer.h"
#include "blocks/Konstante.h"
#include "blocks/Operator.h"
#include "blocks/Random.h"
#include "blocks/Schieberegler.h"
#include "blocks/Speicher.h"
#include "blocks/Zeit.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"

namespace sim {

void RechenbloeckeEintragen()
{
    BlocktypEintragen(TypEcke, &ErzeugeBlock<TEcke>);
    BlocktypEintragen(TypKonstante, &ErzeugeBlock<TKonstante>);
    BlocktypEintragen(TypOperator, &ErzeugeBlock<TOperator>);
    BlocktypEintragen(TypFunktion, &ErzeugeBlock<TFunktion>);
    BlocktypEintragen(TypZeit, &ErzeugeBlock<TZeit>);
    BlocktypEintragen(TypSpeicher, &ErzeugeBlock<TSpeicher>);
    BlocktypEintragen(TypIntegrierer, &ErzeugeBlock<TIntegrierer>);
    BlocktypEintragen(TypDifferenzierer, &ErzeugeBlock<TDifferenzierer>);
    BlocktypEintragen(TypRandom, &ErzeugeBlock<TRandom>);
    BlocktypEintragen(TypSchiebeRegler, &ErzeugeBlock<TSchiebeRegler>);
}

} // namespace sim

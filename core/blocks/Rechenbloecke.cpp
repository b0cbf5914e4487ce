#include "blocks/Rechenbloecke.h"

#include "blocks/Differenzierer.h"
#include "blocks/Funktion.h"
#include "blocks/Integrierer.h"
#include "blocks/Konstante.h"
#include "blocks/Operator.h"
#include "blocks/Speicher.h"
#include "blocks/Zeit.h"
#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"

namespace sim {

namespace {

template <class T> std::unique_ptr<TBauElement> Erzeuge(int x, int y, const std::string& bezeichner)
{
    return std::make_unique<T>(x, y, bezeichner);
}

} // namespace

void RechenbloeckeEintragen()
{
    BlocktypEintragen(TypKonstante, &Erzeuge<TKonstante>);
    BlocktypEintragen(TypOperator, &Erzeuge<TOperator>);
    BlocktypEintragen(TypFunktion, &Erzeuge<TFunktion>);
    BlocktypEintragen(TypZeit, &Erzeuge<TZeit>);
    BlocktypEintragen(TypSpeicher, &Erzeuge<TSpeicher>);
    BlocktypEintragen(TypIntegrierer, &Erzeuge<TIntegrierer>);
    BlocktypEintragen(TypDifferenzierer, &Erzeuge<TDifferenzierer>);
}

} // namespace sim

#include "output/Ausgabebloecke.h"

#include "model/Blockfabrik.h"
#include "model/Elementtypen.h"
#include "output/Anzeige.h"
#include "output/Kennwerte.h"

namespace sim {

namespace {

template <class T> std::unique_ptr<TBauElement> Erzeuge(int x, int y, const std::string& bezeichner)
{
    return std::make_unique<T>(x, y, bezeichner);
}

} // namespace

void AusgabebloeckeEintragen()
{
    BlocktypEintragen(TypAnzeige, &Erzeuge<TAnzeige>);
    BlocktypEintragen(TypKennwerte, &Erzeuge<TKennwerte>);
}

} // namespace sim

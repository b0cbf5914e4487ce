#include "output/Graphenbearbeitung.h"

#include "output/FunktionsGraph.h"

namespace sim {

void TGraphenBearbeitung::ElementWirdEntfernt(TBauElement& block)
{
    if (&block == AktuellerGraph) AktuellerGraph = nullptr;
}

TGraphenBearbeitung& GraphenBearbeitung(TSchaltung& schaltung) { return schaltung.Teile.Holen<TGraphenBearbeitung>(); }

} // namespace sim

// The catalogue of the blocks' controls: every block kind with controls of its own enters its
// maker here, once at program start.

#include "sheet/BlockWidgets.h"
#include "sheet/FunktionsGraphInhalt.h"
#include "sheet/PascalBlockInhalt.h"
#include "sheet/RandomBlockInhalt.h"
#include "sheet/RecordBlockInhalt.h"
#include "sheet/ReglerBlockInhalt.h"
#include "sheet/SensorBlockInhalte.h"
#include "sheet/VerfahrenBlockInhalte.h"

namespace simapp {

void AlleBlockInhalteEintragen()
{
    GrundinhalteEintragen();
    PascalBlockInhaltEintragen();
    RandomBlockInhaltEintragen();
    ReglerBlockInhaltEintragen();
    RecordBlockInhaltEintragen();
    FunktionsGraphInhaltEintragen();
    VerfahrenBlockInhalteEintragen();
    SensorBlockInhalteEintragen();
}

} // namespace simapp

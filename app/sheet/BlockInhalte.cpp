// The catalogue of the blocks' controls: every block kind with controls of its own enters its
// maker here, once at program start.

#include "sheet/BlockWidgets.h"
#include "sheet/PascalBlockInhalt.h"

namespace simapp {

void AlleBlockInhalteEintragen()
{
    GrundinhalteEintragen();
    PascalBlockInhaltEintragen();
}

} // namespace simapp

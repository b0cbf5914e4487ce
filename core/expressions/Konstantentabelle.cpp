#include "expressions/Konstantentabelle.h"

namespace sim {

const TKonstantentabelle& KeineKonstanten()
{
    static const TKonstantentabelle leer;
    return leer;
}

} // namespace sim

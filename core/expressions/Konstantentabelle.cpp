#include "expressions/Konstantentabelle.h"

namespace sim {

TKonstantentabelle& Konstantentabelle()
{
    static TKonstantentabelle tabelle;
    return tabelle;
}

} // namespace sim

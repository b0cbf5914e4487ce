#include "Blocktypen.h"

namespace sim {

// Each block folder adds one line here as its blocks arrive.
void AlleBlocktypenEintragen() {}

} // namespace sim

#include "families/SensorLaskoA.h"

#include "families/LaskoCommands.h"

namespace tavolix {

uint32_t SensorLaskoA::ModelBit() const { return lasko::kModelA; }

}  // namespace tavolix

#include "sensor/KqSensor.h"

namespace tavolix {

HWInterface *CreateInterfaceOfKind(int32_t kind) {
  switch (kind) {
    default:
      return nullptr;
  }
}

}  // namespace tavolix

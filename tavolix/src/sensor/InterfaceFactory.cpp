#include "hw/HWRS232.h"
#include "hw/HWTCPIP.h"
#include "sensor/KqSensor.h"

namespace tavolix {

HWInterface *CreateInterfaceOfKind(int32_t kind) {
  switch (kind) {
    case kInterfaceRS232:
      return new HWRS232;
    case kInterfaceTCPIP:
      return new HWTCPIP;
    default:
      // The other kinds join here as they are built.
      return nullptr;
  }
}

}  // namespace tavolix

#include "hw/HWKarto.h"
#include "hw/HWRS232.h"
#include "hw/HWTCPIP.h"
#include "hw/HWUSB.h"
#include "sensor/KqSensor.h"

namespace tavolix {

HWInterface *CreateInterfaceOfKind(int32_t kind) {
  switch (kind) {
    case kInterfaceRS232:
      return new HWRS232;
    case kInterfaceKartoA:
      return new HWKartoA;
    case kInterfaceTCPIP:
      return new HWTCPIP;
    case kInterfaceDriverX_USB:
      return new HWDriverX_USB;
    case kInterfaceUSBIO:
      return new HWUSBIO;
    case kInterfaceKartoB:
      return new HWKartoB;
    default:
      return nullptr;
  }
}

}  // namespace tavolix

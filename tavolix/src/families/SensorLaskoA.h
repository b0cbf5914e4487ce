#pragma once
// SensorLaskoA (sensor type 24): as SensorLaskoC, with the code table's bit 16 (no "Set_Speed"), a
// "Get_Settings" answer whose speed word is skipped, 750 values per second and a 4096-step scale.
#include "families/SensorLaskoC.h"

namespace tavolix {

class SensorLaskoA : public SensorLaskoC {
 public:
  const char *GetSensorName() const override { return "LaskoA"; }
  double Scale(int32_t raw, int index, int) override { return ScaleStandard(raw, index, 16367, 4096.0, raw); }

 protected:
  uint32_t ModelBit() const override;
  int RingBufferDefault() const override { return 10240; }
  const char *ModelLine() const override { return "Lasko A"; }
  bool SettingsWithSpeed() const override { return false; }
  double SpeedRate() const override { return 750.0; }
};

}  // namespace tavolix

#pragma once
// SensorLaskoE (sensor type 3): as SensorLaskoC, with the code table's bit 2 (displacement, thickness,
// multilayer and refraction modes, averaging by index), 691200 baud on the cards, and the sample rate
// that its "Get_Info" text reports ("Samplerate").
#include "families/SensorLaskoC.h"

namespace tavolix {

class SensorLaskoE : public SensorLaskoC {
 public:
  const char *GetSensorName() const override { return "LaskoE"; }
  double GetSamplerate() override { return m_Samplerate; }
  int ApplyParams(ParamExchange &params) override;

 protected:
  uint32_t ModelBit() const override;
  int BaudrateDefault(int32_t kind) const override;
  const char *ModelLine() const override { return "Lasko E"; }
};

}  // namespace tavolix

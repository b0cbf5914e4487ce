#pragma once
// SensorLaskoD (sensor type 2): as SensorLaskoC, with the code table's bit 1 (video, limits, trigger
// and flash commands), a 30720-byte ring, 2500 / 2^speed values per second, and "Set_VideoMode",
// after which the sensor sends its video signal instead of an answer.
#include "families/SensorLaskoC.h"

namespace tavolix {

class SensorLaskoD : public SensorLaskoC {
 public:
  const char *GetSensorName() const override { return "LaskoD"; }
  int OnReadAnswerError(ParamExchange &params, int code, const std::string &message) override;

 protected:
  uint32_t ModelBit() const override;
  int RingBufferDefault() const override { return 30720; }
  const char *ModelLine() const override { return "Lasko D"; }
  double SpeedRate() const override;
};

}  // namespace tavolix

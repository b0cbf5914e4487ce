#pragma once
// SensorLaskoF (sensor type 4): a model on the KartoA card only, with a command table of its own in
// the current frame format ("Set_AvX" with SP_AvIndex, "Save_EEPROM"), its own error texts, 16-bit
// values from the card's words scaled (r - 1638) / 62258.25 * range, a 40960-byte ring and 691200 baud.
#include "families/SensorLZR.h"

namespace tavolix {

class SensorLaskoF : public SensorLZR {
 public:
  const char *GetSensorName() const override { return "LaskoF"; }
  void SetDefaultParams(ParamExchange &params, HWInterface *iface) override;
  double Scale(int32_t raw, int index, int extra) override;
  int32_t GetErrorValue(int32_t raw) override { return ErrorNumberOf(ErrorCodeOf(raw)); }
  int InterpretAnswer(ParamExchange &params) override;

 protected:
  uint32_t InterfaceMask() const override { return InterfaceBit(kInterfaceKartoA); }
  uint32_t ModelBit() const override { return 0; }
  uint16_t CodeOf(const std::string &command) const override;
  const char *AnswerErrorText(int number, bool older) const override;

 private:
  // The 16368.. numbering of an error raw value above 65534.
  static int32_t ErrorCodeOf(int32_t raw) { return 16368 + (65543 - raw); }
};

}  // namespace tavolix

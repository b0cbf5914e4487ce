#pragma once
// SensorLaskoG (sensor type 5): as SensorLaskoC, with the code table's bit 4,
// three-byte frames (the KartoA card's words over that card) of 16-bit values, a second value per
// frame, the intensity, while "Transmit_Intensity" has it on, 10000, 5000, 2500 or 20000 values per
// second by speed 0..3, and 691200 baud.
#include <atomic>

#include "families/SensorLaskoC.h"

namespace tavolix {

class SensorLaskoG : public SensorLaskoC {
 public:
  const char *GetSensorName() const override { return "LaskoG"; }
  bool IsDataOn() override { return KqSensor::IsDataOn(); }
  double GetSamplerate() override;
  double Scale(int32_t raw, int index, int extra) override;
  int32_t GetErrorValue(int32_t raw) override { return ErrorNumberOf(ErrorCodeOf(raw)); }
  int GetValuesPerFrame() override { return m_Intensity.load() ? 2 : 1; }
  int SendDone(ParamExchange &params, int sendResult) override;
  int OnReadAnswerError(ParamExchange &params, int code, const std::string &message) override;

 protected:
  uint32_t ModelBit() const override;
  int RingBufferDefault() const override { return 245760; }
  int BaudrateDefault(int32_t kind) const override;
  const char *ModelLine() const override { return "Lasko G"; }
  bool ThreeByteFrames() const override { return true; }

 private:
  // Error codes from 65520 on count like the 16-bit models' from 16368.
  static int32_t ErrorCodeOf(int32_t raw) { return 16368 + (raw - 65520); }
  std::atomic<bool> m_Intensity{false};  // read by the frame search on the reading thread
};

}  // namespace tavolix

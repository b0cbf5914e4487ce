#pragma once
// SensorLaskoB (sensor type 1): the older model, which speaks only the older command format (one-byte
// codes, "LZ" answers). Its "Get_Info" text names "Article", "Option", "Serie", "MR", "SoftVer",
// "Date" and "Out Channel". A sensor with option 15 scales as SensorLaskoC; any other has raw values
// 0..4095 scaled (r - 40) * range / 4015 and no error numbers.
// Defaults: a 4096-byte ring, commands written byte by byte with 1 ms between bytes (3 ms over TCP/IP),
// 38400 baud on the serial line.
#include "families/SensorLZR.h"

namespace tavolix {

class SensorLaskoB : public SensorLZR {
 public:
  const char *GetSensorName() const override { return "LaskoB"; }
  void SetDefaultParams(ParamExchange &params, HWInterface *iface) override;
  double Scale(int32_t raw, int index, int extra) override;
  int32_t GetErrorValue(int32_t raw) override { return m_Option == 15 ? ErrorNumberOf(raw) : -9999; }
  int BuildCommand(ParamExchange &params, std::string &commandText) override;
  int ReadAnswer(ParamExchange &params) override;
  int InterpretAnswer(ParamExchange &params) override;
  int ApplyParams(ParamExchange &params) override;

  // The sensor option the "Get_Info" answer reported (-1 before).
  int Option() const { return m_Option; }

 protected:
  uint32_t InterfaceMask() const override;
  uint32_t ModelBit() const override { return 0; }

 private:
  int m_Option = -1;
};

}  // namespace tavolix

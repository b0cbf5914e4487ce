#pragma once
// SensorLaskoC (sensor type 23): the laser triangulation model the simulation program uses, over a
// serial line, a KartoA or KartoB card or a network socket. Commands of the current format (code table
// bit 8) with their "SP_" parameters; "Get_Info" (text) and "Get_Settings" (binary) answers become
// "SA_" values and the model's settings; "Set_Baudrate", "Set_CIMode_LaskoC" and "Set_Default" switch
// the line; one value per frame (binary, text, or the card's words).
// Several other models (LaskoA, LaskoD, LaskoE, LaskoG) differ from it only in parts and derive from it.
#include "families/SensorLZR.h"

namespace tavolix {

class SensorLaskoC : public SensorLZR {
 public:
  const char *GetSensorName() const override { return "LaskoC"; }
  void SetDefaultParams(ParamExchange &params, HWInterface *iface) override;
  bool IsDataOn() override;
  double GetSamplerate() override;
  double Scale(int32_t raw, int index, int extra) override;
  int32_t GetErrorValue(int32_t raw) override { return ErrorNumberOf(raw); }
  int BuildCommand(ParamExchange &params, std::string &commandText) override;
  int PrepareSending(ParamExchange &params) override;
  int SendDone(ParamExchange &params, int sendResult) override;
  int ReadAnswer(ParamExchange &params) override;
  int InterpretAnswer(ParamExchange &params) override;
  int ApplyParams(ParamExchange &params) override;

  int32_t Speed() const { return m_Speed; }
  int32_t OutputType() const { return m_OutputType; }
  int32_t OutputMode() const { return m_OutputMode; }
  int32_t OutputTime() const { return m_OutputTime; }

 protected:
  uint32_t InterfaceMask() const override;
  uint32_t ModelBit() const override;

  // What differs in the models built on this one.
  virtual int RingBufferDefault() const { return 20480; }
  virtual int BaudrateDefault(int32_t kind) const;
  // The first line of the "Get_Info" text ("Lasko C").
  virtual const char *ModelLine() const { return "Lasko C"; }
  // Does "Get_Settings" carry the speed word into SA_Speed?
  virtual bool SettingsWithSpeed() const { return true; }
  // The rate by m_Speed before the line limit (0 for an unknown speed).
  virtual double SpeedRate() const;
  // The rate limited by the line and the output mode, kept as m_Samplerate.
  double LineLimitedRate(double f);

  int32_t m_Speed = 0;
  int32_t m_OutputType = 0;
  int32_t m_OutputMode = 0;
  int32_t m_OutputTime = 0;

 private:
  // The line rate to return to after the compatibility-mode switch.
  int32_t m_FormerBaudrate = 0;
  // Takes a setting over when present and in range, traced and marking the settings changed.
  void TakeOver(ParamExchange &params, const char *name, int32_t &field, int32_t min, int32_t max,
                const std::string &command, const char *fieldName);
  int ApplyBaudrate(ParamExchange &params);
};

}  // namespace tavolix

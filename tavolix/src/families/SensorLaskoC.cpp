#include "families/SensorLaskoC.h"

#include <algorithm>
#include <cmath>

#include "families/LaskoCommands.h"
#include "families/LaskoInfo.h"

namespace tavolix {

namespace {

constexpr const char *kCIMode = "Set_CIMode_LaskoC";
// The older code of the compatibility-mode switch.
constexpr uint8_t kCIModeOlderCode = 17;
constexpr int kResetPauseMs = 1600;
constexpr int kCIModePauseMs = 1200;
constexpr int kBaudratePauseMs = 800;
constexpr int kLinePauseMs = 50;

// The line rates of SP_SensorBaudrate 0..4.
constexpr int32_t kSensorBaudrates[] = {115200, 57600, 38400, 19200, 9600};

}  // namespace

uint32_t SensorLaskoC::InterfaceMask() const {
  return InterfaceBit(kInterfaceRS232) | InterfaceBit(kInterfaceKartoA) | InterfaceBit(kInterfaceKartoB) |
         InterfaceBit(kInterfaceTCPIP);
}

uint32_t SensorLaskoC::ModelBit() const { return lasko::kModelC; }

int SensorLaskoC::BaudrateDefault(int32_t kind) const {
  return kind == kInterfaceRS232 || kind == kInterfaceKartoA || kind == kInterfaceKartoB ? 115200 : 0;
}

void SensorLaskoC::SetDefaultParams(ParamExchange &params, HWInterface *) {
  params.SetInt("IP_RingBufferSize", RingBufferDefault(), false);
  if (const int baud = BaudrateDefault(m_InterfaceKind); baud > 0) params.SetInt("IP_Baudrate", baud, false);
}

bool SensorLaskoC::IsDataOn() { return m_OutputType == 2 && m_DataOn.load() && GetValuesPerFrame() > 0; }

double SensorLaskoC::Scale(int32_t raw, int index, int) { return ScaleStandard(raw, index, 16367, 16368.0, raw); }

double SensorLaskoC::SpeedRate() const {
  static const double kRates[] = {1500, 1000, 750, 375, 50};
  return m_Speed >= 0 && m_Speed <= 4 ? kRates[m_Speed] : 0.0;
}

double SensorLaskoC::LineLimitedRate(double f) {
  const int bitsPerValue = 10 * (m_Ascii.load() ? 6 : 2);
  HWInterface *data = DataHWDev();
  const int baud = data ? data->GetBaudrate() : 0;
  if (baud > 0) f = f / (std::trunc(bitsPerValue * f / baud) + 1);
  if (m_OutputMode == 1 && m_OutputTime > 0) {
    const double perTime = 1000.0 / m_OutputTime;
    // Without a line rate (a network socket, or no interface yet) nothing limits the timed output
    // but the sensor itself.
    const bool lineCarriesIt = baud <= 0 || baud / bitsPerValue > perTime;
    if (lineCarriesIt) f = std::min(f, perTime);
  } else if (m_OutputMode != 0) {
    f = 0.0;  // triggered output: no rate the library could count on
  }
  // Stored after the output mode: the data rate, and with it the data timeout, follow it.
  m_Samplerate = f;
  return f;
}

double SensorLaskoC::GetSamplerate() { return LineLimitedRate(SpeedRate()); }

// ---------------------------------------------------------------------------------------------------

int SensorLaskoC::BuildCommand(ParamExchange &params, std::string &commandText) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  if (command == kCIMode && CodeOf(command) != 0) {
    commandText = lasko::BuildOlderCommandFrame(kCIModeOlderCode, "");
    return ERR_NOERROR;
  }
  return SensorLZR::BuildCommand(params, commandText);
}

int SensorLaskoC::PrepareSending(ParamExchange &params) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  if (command == kCIMode) {
    if (m_InterfaceKind == kInterfaceKartoA)
      return m_Error.Error_SetText(ERR_UNKNOWN_SENSOR_COMMAND,
                                   "Sensor is connected via KartoA, Set_CIMode_LaskoC is not possible");
    // Kept here, not in IO_Baudrate: applying 38400 reports that rate there, as the one in use.
    HWInterface *cmd = CmdHWDev();
    m_FormerBaudrate = cmd ? cmd->GetBaudrate() : 0;
    params.SetInt("IP_Baudrate", 38400, true);
    if (const int rc = ApplyInterfaceParams(params); rc != ERR_NOERROR) return rc;
  }
  return SensorLZR::PrepareSending(params);
}

int SensorLaskoC::SendDone(ParamExchange &params, int sendResult) {
  int result = SensorLZR::SendDone(params, sendResult);
  const std::string command = params.GetStringRef("S_Command", nullptr);
  // The line goes back to its rate even when sending failed.
  if (command == kCIMode && m_InterfaceKind != kInterfaceKartoA) {
    Pause(kLinePauseMs);
    params.SetInt("IP_Baudrate", m_FormerBaudrate, true);
    if (const int rc = ApplyInterfaceParams(params); rc != ERR_NOERROR && result == ERR_NOERROR) result = rc;
  } else if (command == "Set_Default" && result == ERR_NOERROR) {
    m_DataOn.store(true);
    m_Ascii.store(true);
    m_Speed = 0;
    m_OutputType = 0;
    m_OutputMode = 0;
    m_OutputTime = 500;
    m_SettingsChanged.store(true);
    params.SetInt("IP_Baudrate", 115200, true);
    Pause(kLinePauseMs);
    result = ApplyInterfaceParams(params);
  }
  return result;
}

int SensorLaskoC::ReadAnswer(ParamExchange &params) {
  if (params.GetStringRef("S_Command", nullptr) == kCIMode)
    return ReadOlderAnswer(params, 200, "SensorLaskoC::ReadAnswer");
  return ReadCurrentAnswer(params);
}

int SensorLaskoC::InterpretAnswer(ParamExchange &params) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  std::string payload;
  if (command == kCIMode) {
    const int rc = CheckOlderAnswer(params, kCIModeOlderCode, payload);
    // The sensor changes its mode whatever it answered; only an answer to another command means
    // that the answer to this one is still to come.
    if (rc != ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND) PauseAndClear(kCIModePauseMs, true);
    return rc;
  }
  if (const int rc = CheckAnswer(params, payload); rc != ERR_NOERROR) return rc;
  if (command == "Get_Info") {
    lasko::ParseInfoText(payload, ModelLine(), params);
  } else if (command == "Get_Settings") {
    if (!lasko::ParseSettings(payload, SettingsWithSpeed(), params))
      return m_Error.Error_SetTextF(ERR_SENSOR_ANSWER_TOO_SHORT, "Get_Settings answer has %d payload words, %d needed",
                                    static_cast<int>(payload.size() / 4), lasko::kSettingsWords);
  } else if (command == "Set_Speed" || command == "Reset_Boot" || command == "Set_Default") {
    PauseAndClear(kResetPauseMs, false);
  } else if (command == "Get_Video") {
    params.SetString("SA_VideoSignal", payload, true);
  }
  return ERR_NOERROR;
}

// ---------------------------------------------------------------------------------------------------

void SensorLaskoC::TakeOver(ParamExchange &params, const char *name, int32_t &field, int32_t min, int32_t max,
                            const std::string &command, const char *fieldName) {
  int32_t v = 0;
  if (!params.GetIntInRange(name, v, min, max, &m_Error)) return;
  field = v;
  m_SettingsChanged.store(true);
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, ("SensorLaskoC::ApplyParams (" + command + ")").c_str(), "%s= %d",
              fieldName, v);
}

int SensorLaskoC::ApplyBaudrate(ParamExchange &params) {
  if (m_InterfaceKind == kInterfaceRS232 || m_InterfaceKind == kInterfaceKartoB) {
    int32_t index = 0;
    if (params.GetInt("SP_SensorBaudrate", index)) {
      index = params.GetIntRequired("SP_SensorBaudrate", 0, 4, &m_Error);
      if (m_Error.HasError()) return m_Error.GetCode();
      params.SetInt("IP_Baudrate", kSensorBaudrates[index], true);
    }
  }
  if (const int rc = ApplyInterfaceParams(params); rc != ERR_NOERROR) return rc;
  PauseAndClear(kBaudratePauseMs, true);
  return ERR_NOERROR;
}

int SensorLaskoC::ApplyParams(ParamExchange &params) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  if (command == "Use_Defaults") {
    TakeOver(params, "IP_Speed", m_Speed, 0, 4, command, "m_Speed");
    TakeOver(params, "IP_OutputType", m_OutputType, 0, 2, command, "m_OutputType");
    TakeOver(params, "IP_OutputMode", m_OutputMode, 0, 2, command, "m_OutputMode");
    TakeOver(params, "IP_OutputTime", m_OutputTime, 1, 65535, command, "m_OutputTime");
  } else if (command == "Get_DrvSetting") {
    params.SetInt("IA_Speed", m_Speed, true);
    params.SetInt("IA_OutputType", m_OutputType, true);
    params.SetInt("IA_OutputMode", m_OutputMode, true);
    params.SetInt("IA_OutputTime", m_OutputTime, true);
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "SensorLaskoC::ApplyParams (Get_DrvSetting)",
                "m_Speed= %d, m_OutputType= %d, m_OutputMode= %d, m_OutputTime= %d", m_Speed, m_OutputType,
                m_OutputMode, m_OutputTime);
  } else if (command == "Get_Info" || command == "Get_Settings") {
    TakeOver(params, "SA_Speed", m_Speed, 0, 4, command, "m_Speed");
    bool flag = false;
    if (params.GetBool("SA_ASCII", flag)) m_Ascii.store(flag), m_SettingsChanged.store(true);
    double range = 0.0;
    if (params.GetDouble("SA_Range", range)) m_Range = range, m_SettingsChanged.store(true);
    TakeOver(params, "SA_OutputType", m_OutputType, 0, 2, command, "m_OutputType");
    TakeOver(params, "SA_OutputMode", m_OutputMode, 0, 2, command, "m_OutputMode");
    TakeOver(params, "SA_OutputTime", m_OutputTime, 1, 65535, command, "m_OutputTime");
  } else if (command == "Set_Baudrate") {
    if (const int rc = ApplyBaudrate(params); rc != ERR_NOERROR) return rc;
  } else if (command == "Set_Speed") {
    TakeOver(params, "SP_Speed", m_Speed, 0, 4, command, "m_Speed");
  } else if (command == "ASCII_Output") {
    int32_t ascii = 0;
    if (params.GetIntInRange("SP_ASCII", ascii, 0, 1, &m_Error)) {
      m_Ascii.store(ascii != 0);
      m_SettingsChanged.store(true);
      m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "SensorLaskoC::ApplyParams (ASCII_Output)", "m_Ascii= %d", ascii);
    }
  } else if (command == "Set_OutputType") {
    TakeOver(params, "SP_OutputType", m_OutputType, 0, 2, command, "m_OutputType");
  } else if (command == "Set_OutputMode") {
    TakeOver(params, "SP_OutputMode", m_OutputMode, 0, 2, command, "m_OutputMode");
  } else if (command == "Set_OutputTime") {
    TakeOver(params, "SP_OutputTime", m_OutputTime, 1, 65535, command, "m_OutputTime");
  }
  return SensorLZR::ApplyParams(params);
}

}  // namespace tavolix

#include "families/SensorLaskoF.h"

#include <cstring>

#include "families/LaskoInfo.h"

namespace tavolix {

namespace {

struct Row {
  const char *name;
  uint16_t code;
};

// The model's own commands (the codes of the shared ones as in the family's table).
constexpr Row kRows[] = {
    {"Get_Info", 0x49},   {"Save_EEPROM", 0x62}, {"Set_AvX", 0x75},       {"Dat_Out_Off", 0x76},
    {"Dat_Out_On", 0x77}, {"Reset_Boot", 0xF0},  {"Get_DrvSetting", 0xFE}, {"Use_Defaults", 0xFF},
};

}  // namespace

uint16_t SensorLaskoF::CodeOf(const std::string &command) const {
  for (const Row &row : kRows)
    if (command == row.name) return row.code;
  return 0;
}

void SensorLaskoF::SetDefaultParams(ParamExchange &params, HWInterface *) {
  params.SetInt("IP_RingBufferSize", 40960, false);
  params.SetInt("IP_Baudrate", 691200, false);
}

const char *SensorLaskoF::AnswerErrorText(int number, bool) const {
  switch (number) {
    case 1: return "Timeout";
    case 2: return "Wrong checksum";
    case 3: return "Too much data";
    case 4: return "Error writing to EEPROM";
    case 5: return "Command not recognized";
    default: return "";
  }
}

double SensorLaskoF::Scale(int32_t raw, int index, int) {
  if (raw > 65534) return ScaleError(index, ErrorCodeOf(raw));
  const double value = m_Range == 0.0 ? static_cast<double>(raw) : (raw - 1638) / 62258.25 * m_Range;
  m_LastValid[index & 1] = value;
  return value;
}

int SensorLaskoF::InterpretAnswer(ParamExchange &params) {
  std::string payload;
  if (const int rc = CheckAnswer(params, payload); rc != ERR_NOERROR) return rc;
  const std::string command = params.GetStringRef("S_Command", nullptr);
  if (command == "Get_Info") {
    lasko::ParseInfoText(payload, "Lasko F", params);
    double range = 0.0;
    if (params.GetDouble("SA_Range", range)) m_Range = range, m_SettingsChanged.store(true);
  } else if (command == "Reset_Boot") {
    PauseAndClear(1600, false);
  }
  return ERR_NOERROR;
}

}  // namespace tavolix

#include "families/SensorLaskoB.h"

#include <cstdlib>

#include "families/LaskoCommands.h"
#include "families/LaskoInfo.h"

namespace tavolix {

uint32_t SensorLaskoB::InterfaceMask() const {
  return InterfaceBit(kInterfaceRS232) | InterfaceBit(kInterfaceKartoB) | InterfaceBit(kInterfaceTCPIP);
}

void SensorLaskoB::SetDefaultParams(ParamExchange &params, HWInterface *) {
  params.SetInt("IP_RingBufferSize", 4096, false);
  params.SetInt("IP_MaxPacketSize", 1, false);
  params.SetInt("IP_PacketDelay", m_InterfaceKind == kInterfaceTCPIP ? 3 : 1, false);
  if (m_InterfaceKind == kInterfaceRS232) params.SetInt("IP_Baudrate", 38400, false);
}

double SensorLaskoB::Scale(int32_t raw, int index, int) {
  if (m_Option == 15) return ScaleStandard(raw, index, 16367, 16368.0, raw);
  if (raw > 4095) return ScaleError(index, 0);  // 0 has no error number: -9999
  const double value = m_Range == 0.0 ? static_cast<double>(raw) : (raw - 40) * m_Range / 4015.0;
  m_LastValid[index & 1] = value;
  return value;
}

int SensorLaskoB::BuildCommand(ParamExchange &params, std::string &commandText) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  const uint8_t code = lasko::OlderCommandCode(command);
  if (code == 0) return m_Error.Error_SetText(ERR_UNKNOWN_SENSOR_COMMAND, command.c_str());
  std::string bytes;
  auto req = [&](const char *name, int32_t min, int32_t max) {
    bytes += static_cast<char>(params.GetIntRequired(name, min, max, &m_Error));
  };
  if (command == "Set_OutputChannel") req("SP_OutputType", 0, 1);
  if (command == "SaveLastMV") req("SP_ErrorHandler", 0, 1);
  if (command == "Set_Median") req("SP_Median_OnOff", 0, 1);
  if (m_Error.HasError()) return m_Error.GetCode();
  commandText = lasko::BuildOlderCommandFrame(code, bytes);
  return ERR_NOERROR;
}

int SensorLaskoB::ReadAnswer(ParamExchange &params) {
  return ReadOlderAnswer(params, 300, "SensorLaskoB::ReadAnswer");
}

int SensorLaskoB::InterpretAnswer(ParamExchange &params) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  std::string payload;
  if (const int rc = CheckOlderAnswer(params, lasko::OlderCommandCode(command), payload); rc != ERR_NOERROR) return rc;
  if (command == "Get_Info") lasko::ParseInfoText(payload, "", params, true);
  if (command == "Reset_Boot") PauseAndClear(1600, false);
  return ERR_NOERROR;
}

int SensorLaskoB::ApplyParams(ParamExchange &params) {
  if (params.GetStringRef("S_Command", nullptr) == "Get_Info") {
    double range = 0.0;
    if (params.GetDouble("SA_Range", range)) m_Range = range, m_SettingsChanged.store(true);
    TCString option;
    if (params.GetString("SA_Option", option)) m_Option = static_cast<int>(std::strtol(option.c_str(), nullptr, 10));
  }
  return SensorLZR::ApplyParams(params);
}

}  // namespace tavolix

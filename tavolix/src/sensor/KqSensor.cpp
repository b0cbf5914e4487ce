#include "sensor/KqSensor.h"

#include <chrono>
#include <climits>
#include <cstring>
#include <thread>

#include "api/Version.h"
#include "data/DeviceList.h"
#include "support/TCString.h"

namespace tavolix {

namespace {

struct KindName {
  const char *name;
  int32_t kind;
};
// Compared case-sensitively, in this order.
constexpr KindName kKinds[] = {
    {"RS232", kInterfaceRS232},  {"KartoA", kInterfaceKartoA},           {"KartoB", kInterfaceKartoB},
    {"TCP/IP", kInterfaceTCPIP}, {"DriverX_USB", kInterfaceDriverX_USB}, {"USBIO", kInterfaceUSBIO},
};

}  // namespace

KqSensor::KqSensor() { m_Listed = DeviceList::Instance().Add(this); }

KqSensor::~KqSensor() {
  Close();
  RegisterDataAvailEvent(nullptr);
  if (m_Listed) DeviceList::Instance().Remove(this);
  m_Log.Close();
}

void KqSensor::OnDataReceived(const uint8_t *, int) {
  m_DataTimer.Start();
  if (!m_InCommand.load() && !m_DataOn.load()) {
    m_DataOn.store(true);
    m_SettingsChanged.store(true);
  }
}

int KqSensor::SetLogfile(ParamExchange &params) {
  const int32_t logType = params.GetIntDefault("IP_LogType", 0, 0, 31, &m_Error);
  if (logType != 0) {
    m_Log.RegisterTypeName(1, "High type");
    m_Log.RegisterTypeName(2, "Middle type");
    m_Log.RegisterTypeName(4, "Low type");
    const int32_t level = params.GetIntRequired("IP_LogLevel", 1, 127, &m_Error);
    std::string file;
    const bool haveFile = params.GetString("IP_LogFile", file, &m_Error, true);
    const bool flush = params.GetBoolDefault("IP_LogFlush", false);
    const bool append = params.GetBoolDefault("IP_LogAppend", true);
    if (m_Error.GetCode() == ERR_NOERROR && haveFile) {
      if (!m_Log.Open(logType, level, file.c_str(), flush, append))
        m_Error.Error_SetTextF(ERR_CANNOT_OPEN, "Log file '%s' could not be opened!", file.c_str());
      else
        m_Log.Write(0, LOGLEVEL_TRACE, "KqSensor::SetLogfile", "Tavolix version is %s", kVersionText);
    }
  }
  m_Error.SetLog(&m_Log);
  return m_Error.GetCode();
}

int KqSensor::Open(ParamExchange &params) {
  if (m_Interface[0].load() || m_Interface[1].load()) return m_Error.Error_SetText(ERR_ALREADY_OPEN, "");
  std::string kindText;
  if (!params.GetString("IP_Interface", kindText, &m_Error, true)) return m_Error.GetCode();
  int32_t kind = kInterfaceNone;
  for (const KindName &k : kKinds)
    if (kindText == k.name) kind = k.kind;
  if (kind == kInterfaceNone)
    return m_Error.Error_SetTextF(ERR_INTERFACE_NOT_SUPPORTED, "Interface '%s' does not exist!", kindText.c_str());
  m_InterfaceKind = kind;
  if (!IsInterfaceSupported())
    return m_Error.Error_SetTextF(ERR_INTERFACE_NOT_SUPPORTED, "Interface '%s' is not supported for this sensor!",
                                  kindText.c_str());
  m_ScaleErrorValues = params.GetIntDefault("IP_ScaleErrorValues", 1, 1, 3, &m_Error);

  for (int i = 0; i < GetInterfaceCount() && i < 2; ++i) {
    HWInterface *iface = CreateInterfaceOfKind(kind);
    if (iface == nullptr) {
      const int code = m_Error.Error_SetText(ERR_CANNOT_CREATE_INTERFACE, "");
      Close();
      return code;
    }
    iface->SetOwner(this);
    iface->SetLog(&m_Log);
    SetDefaultParams(params, iface);
    int code = iface->Open(params);
    if (code == ERR_NOERROR) code = iface->ApplyParams(params);
    if (code != ERR_NOERROR) {
      code = m_Error.CopyFrom(iface->Error());
      iface->Close();
      delete iface;
      Close();
      return code;
    }
    {
      // Published only once opened: a clearing pass of another instance may reach it from now on.
      std::lock_guard<std::mutex> lock(m_IfaceLock);
      m_Interface[i].store(iface, std::memory_order_release);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    iface->ClearBuffers(true);
    iface->CheckHWError();
    iface->Error().Clear();
  }
  m_FirstData.store(-1);
  // The rates follow the line just opened, so that a "Get_DrvSetting" right after the open reports them.
  GetSamplerate();
  UpdateDatarate();
  m_SettingsChanged.store(true);
  m_DataTimer.Start();
  return m_Error.GetCode();
}

int KqSensor::Close() {
  int result = ERR_NOERROR;
  HWInterface *ifaces[2];
  {
    // Once the pointers are gone, no clearing pass of another instance can reach the interfaces.
    std::lock_guard<std::mutex> lock(m_IfaceLock);
    for (int i = 0; i < 2; ++i) ifaces[i] = m_Interface[i].exchange(nullptr, std::memory_order_acq_rel);
  }
  // All are closed before any is destroyed: the reading thread of one interface stores into the data
  // interface's ring, which may be the other one.
  for (HWInterface *iface : ifaces)
    if (iface && iface->Close() != ERR_NOERROR) result = m_Error.CopyFrom(iface->Error());
  for (HWInterface *iface : ifaces) delete iface;
  return result;
}

int KqSensor::SensorCommand(ParamExchange &params) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "KqSensor::SensorCommand", "this= 0x%08lx, S_Command= %s",
              static_cast<unsigned long>(reinterpret_cast<uintptr_t>(this)), command.c_str());
  std::string probe;
  if (!params.GetString("S_Command", probe, &m_Error, true)) return m_Error.GetCode();
  HWInterface *cmd = CmdHWDev();
  if (cmd == nullptr)
    return m_Error.Error_SetTextF(ERR_NOT_OPEN, "At function KqSensor::SensorCommand (%s)", command.c_str());

  int result = CheckInternalCommand(command, params);
  if (result != ERR_SEND_CMD_TO_SENSOR) return result;

  const bool generic = command == "Cmd_Generic";
  std::string text;
  if (generic) {
    if (!params.GetString("SP_CmdStr", text, &m_Error, true)) return m_Error.GetCode();
  } else {
    result = BuildCommand(params, text);
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "KqSensor::SensorCommand", "BuildCommand returned= %d", result);
    if (result != ERR_NOERROR) return result;
    params.SetString("SP_CmdStr", text, true);
  }
  result = PrepareSending(params);
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "KqSensor::SensorCommand", "PrepareSending returned= %d", result);
  if (result != ERR_NOERROR) return result;

  m_InCommand.store(true);
  const int sent = cmd->SendCmdToSensor(params);
  params.SetString("SP_CmdStr", text, true);
  result = SendDone(params, sent);
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "KqSensor::SensorCommand", "SendDone returned= %d", result);
  if (result != ERR_NOERROR) {
    m_InCommand.store(false);
    return result;
  }

  // Answers to earlier commands are skipped, but not for ever: a device that keeps sending answers
  // to something else must not hold the caller past an overall deadline.
  const int answerTimeout = params.GetIntDefault("CP_SensorAnswerTimeout", 300, 0, INT_MAX, nullptr);
  const int64_t deadline = NowNs() + (static_cast<int64_t>(answerTimeout) + kAnswerRetryMarginMs) * 1000000;
  do {
    result = ReadAnswer(params);
    if (result == ERR_NOERROR && !generic) result = InterpretAnswer(params);
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "KqSensor::SensorCommand", "ReadAnswer returned= %d", result);
  } while (result == ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND && NowNs() < deadline);
  if (result == ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND && m_Error.GetCode() == ERR_NOERROR)
    m_Error.Error_SetTextF(result, "No answer to '%s' within %d ms, only answers to other commands", command.c_str(),
                           answerTimeout + kAnswerRetryMarginMs);

  m_InCommand.store(false);
  cmd->ReadAnswerDone(params);
  m_DataTimer.Start();
  if (result == ERR_NO_ANSWER_RECEIVED) {
    m_Error.Clear();
    return ERR_NOERROR;
  }
  if (result != ERR_NOERROR) return result;
  result = ApplyParams(params);
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "KqSensor::SensorCommand", "ApplyParams returned= %d", result);
  if (result != ERR_NOERROR) return result;
  result = CheckHWError(true);
  if (result != ERR_NOERROR) return result;
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "KqSensor::SensorCommand", "returned= ERR_NOERROR");
  return ERR_NOERROR;
}

int KqSensor::CheckInternalCommand(const std::string &command, ParamExchange &params) {
  if (command == "SettingsChanged") {
    params.SetInt("IA_SettingsChanged", m_SettingsChanged.load() ? 1 : 0, true);
    return ERR_NOERROR;
  }
  if (command == "Use_Defaults" || command == "Get_DrvSetting") return ApplyParams(params);
  if (command == "Clear_Buffers") return ClearData(params.GetBoolDefault("SP_AllDevices", false));
  if (command == "DataAvail_Event") return RegisterDataAvailEvent(&params);
  return ERR_SEND_CMD_TO_SENSOR;
}

int KqSensor::PrepareSending(ParamExchange &params) {
  HWInterface *cmd = CmdHWDev();
  if (cmd == nullptr) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function KqSensor::PrepareSending");
  return cmd->PrepareSending(params);
}

int KqSensor::OnReadAnswerError(ParamExchange &params, int code, const std::string &message) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  return m_Error.Error_SetTextF(code, "%s at function KqSensor::OnReadAnswerError '%s'", message.c_str(),
                                command.c_str());
}

int KqSensor::CheckHWError(bool) {
  HWInterface *cmd = CmdHWDev();
  HWInterface *data = DataHWDev();
  if (cmd) {
    const int code = cmd->CheckHWError();
    if (code != ERR_NOERROR) return code;
  }
  if (data && data != cmd) return data->CheckHWError();
  return ERR_NOERROR;
}

int KqSensor::ApplyParams(ParamExchange &params) {
  HWInterface *cmd = CmdHWDev();
  HWInterface *data = DataHWDev();
  if (cmd == nullptr || data == nullptr)
    return m_Error.Error_SetText(ERR_NOT_OPEN, "At function KqSensor::ApplyParams");
  const std::string command = params.GetStringRef("S_Command", nullptr);
  if (command == "Use_Defaults") {
    int32_t i = 0;
    double d = 0.0;
    bool flag = false;
    constexpr double kMax = 1.7976931348623157e308;
    if (params.GetIntInRange("IP_ScaleErrorValues", i, 1, 3, &m_Error, false))
      m_ScaleErrorValues = i, m_SettingsChanged = true;
    const bool rangeGiven = params.GetDoubleInRange("IP_Range", d, 0.0, kMax, &m_Error, false);
    if (rangeGiven) m_Range = d, m_SettingsChanged = true;
    const bool sampleGiven = params.GetDoubleInRange("IP_Samplerate", d, 0.0, kMax, &m_Error, false);
    if (sampleGiven) m_Samplerate = d, m_SettingsChanged = true;
    const bool dataGiven = params.GetDoubleInRange("IP_Datarate", d, 0.0, kMax, &m_Error, false);
    if (dataGiven) m_Datarate = d, m_SettingsChanged = true;
    if (params.GetBool("IP_ASCII", flag, &m_Error, false)) m_Ascii = flag, m_SettingsChanged = true;
    if (params.GetBool("IP_DataOn", flag, &m_Error, false)) m_DataOn = flag, m_SettingsChanged = true;
    if (params.GetIntInRange("IP_RingBufferSize", i, 512, 10485760, &m_Error, false)) {
      m_SettingsChanged = true;
      int code = cmd->ResizeRing(i, m_Error);
      if (code == ERR_NOERROR && data != cmd) code = data->ResizeRing(i, m_Error);
      if (code != ERR_NOERROR) return code;
    }
    if (params.GetBool("IP_CheckRingBufferOverflow", flag, &m_Error, false))
      m_CheckOverflow = flag, m_SettingsChanged = true;
    const double samplerate = m_Samplerate;
    if (!sampleGiven && GetSamplerate() != samplerate) m_SettingsChanged = true;
    const double datarate = m_Datarate;
    if (!dataGiven && UpdateDatarate() != datarate) m_SettingsChanged = true;
  } else if (command == "Get_DrvSetting") {
    params.SetInt("IA_ScaleErrorValues", m_ScaleErrorValues, true);
    params.SetInt("IA_RingBufferSize", data->Ring().Capacity(), true);
    params.SetDouble("IA_Range", m_Range, true);
    params.SetDouble("IA_Samplerate", m_Samplerate, true);
    params.SetDouble("IA_Datarate", m_Datarate, true);
    params.SetInt("IA_ASCII", m_Ascii ? 1 : 0, true);
    params.SetInt("IA_DataOn", m_DataOn.load() ? 1 : 0, true);
    params.SetInt("IA_CheckRingBufferOverflow", m_CheckOverflow ? 1 : 0, true);
    m_SettingsChanged.store(false);
  } else if (m_SettingsChanged.load()) {
    GetSamplerate();
    UpdateDatarate();
  }
  return m_Error.GetCode();
}

void KqSensor::SettleErrors() {
  m_Error.Settle();
  for (auto &slot : m_Interface)
    if (HWInterface *iface = slot.load(std::memory_order_acquire)) iface->Error().Settle();
}

int KqSensor::GetError(char *buffer, uint32_t maxLen, bool consume) {
  if (buffer == nullptr || maxLen == 0) return ERR_WRONG_PARAMETER;
  std::memset(buffer, 0, maxLen);
  auto copy = [&](const TCString &text) {
    std::memcpy(buffer, text.data(), std::min<std::size_t>(text.size(), maxLen - 1));
  };
  auto hand = [&](ErrorMsg &e) {
    copy(e.GetText());
    const int code = e.PendingCode();
    if (consume) e.Clear();
    return code;
  };
  if (m_Error.PendingCode() != ERR_NOERROR) return hand(m_Error);
  HWInterface *cmd = CmdHWDev();
  HWInterface *data = DataHWDev();
  if (cmd && cmd->Error().PendingCode() != ERR_NOERROR) return hand(cmd->Error());
  if (data && data->Error().PendingCode() != ERR_NOERROR) return hand(data->Error());
  if (m_Overflow == 0 && m_SyncLost == 0) return ERR_NOERROR;
  int code = ERR_NOERROR;
  if (m_CheckOverflow) {
    const int length = GetFrameLength();
    // In 64 bits: both counts may stand at their limit.
    const int64_t complete = length != 0 ? GetValuesPerFrame() * ((int64_t{m_Overflow} + m_SyncLost) / length) : 0;
    const TCString explanation =
        length != 0 ? StrFormat("Ringbuffer overflow: %d bytes, sync lost: %d bytes, complete: %d values.", m_Overflow,
                                m_SyncLost, static_cast<int>(std::clamp<int64_t>(complete, INT32_MIN, INT32_MAX)))
                    : StrFormat("Ringbuffer overflow: %d bytes, sync lost: %d bytes.", m_Overflow, m_SyncLost);
    if (!consume) {
      copy(ErrorMsg::MakeText(ERR_OVERFLOW, explanation.c_str()));
      return ERR_OVERFLOW;
    }
    m_Error.Error_SetText(ERR_OVERFLOW, explanation.c_str());
    code = hand(m_Error);
  }
  if (consume) {
    m_Overflow = 0;
    m_SyncLost = 0;
  }
  return code;
}

}  // namespace tavolix

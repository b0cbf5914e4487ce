#include "families/SensorLZR.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

#include "families/LaskoCommands.h"

namespace tavolix {

namespace {

constexpr uint8_t kCR = 13;

// Bytes of one value in each frame layout.
int GroupLength(SensorLZR::FrameKind kind) {
  switch (kind) {
    case SensorLZR::FrameKind::Text: return 6;
    case SensorLZR::FrameKind::KartoA: return 4;
    case SensorLZR::FrameKind::ThreeByte: return 3;
    default: return 2;
  }
}

uint32_t LittleEndianWord(const uint8_t *p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

// Does a value of the layout start at p (the whole group present)?
bool GroupStarts(SensorLZR::FrameKind kind, const uint8_t *p) {
  switch (kind) {
    case SensorLZR::FrameKind::Text:
      // Six bytes ending with CR; a CR before the end belongs to an earlier, damaged value.
      for (int i = 0; i < 5; ++i)
        if (p[i] == kCR) return false;
      return p[5] == kCR;
    case SensorLZR::FrameKind::KartoA:
      return (LittleEndianWord(p) & ~uint32_t{0x3FFFF}) == 0xA5580000u;
    case SensorLZR::FrameKind::ThreeByte:
      return (p[0] >> 6) == 0 && (p[1] >> 6) == 1 && (p[2] >> 6) == 2;
    default:
      return (p[0] & 0x80) != 0 && (p[1] & 0x80) == 0;
  }
}

}  // namespace

SensorLZR::FrameKind SensorLZR::CurrentFrameKind() const {
  if (m_InterfaceKind == kInterfaceKartoA) return FrameKind::KartoA;
  if (ThreeByteFrames()) return FrameKind::ThreeByte;
  return m_Ascii.load() ? FrameKind::Text : FrameKind::Binary;
}

int SensorLZR::GetFrameLength() { return GroupLength(CurrentFrameKind()) * GetValuesPerFrame(); }

int SensorLZR::GetFrameTrailerLength() { return CurrentFrameKind() == FrameKind::Text ? 1 : 0; }

bool SensorLZR::CheckFrameStart(const uint8_t *data, int length, int &offset) {
  const FrameKind kind = CurrentFrameKind();
  const int group = GroupLength(kind);
  const int values = GetValuesPerFrame();
  const int frame = group * values;
  if (offset < 0) offset = 0;
  for (; offset + frame <= length; ++offset) {
    bool all = true;
    for (int v = 0; v < values && all; ++v) all = GroupStarts(kind, data + offset + v * group);
    if (all) return true;
  }
  return false;
}

int32_t SensorLZR::GetRawValue(const uint8_t *data, int &offset, int &) {
  const uint8_t *p = data + offset;
  switch (CurrentFrameKind()) {
    case FrameKind::Text: {
      // The number and what follows it up to the trailer; a "," or TAB after it is skipped.
      char text[6] = {};
      for (int i = 0; i < 5; ++i) text[i] = static_cast<char>(p[i]);
      offset += 5;
      return static_cast<int32_t>(std::strtol(text, nullptr, 10));
    }
    case FrameKind::KartoA:
      offset += 4;
      return static_cast<int32_t>(LittleEndianWord(p) & 0xFFFF);
    case FrameKind::ThreeByte:
      offset += 3;
      return ((p[2] & 0x0F) * 64 + (p[1] & 0x3F)) * 64 + (p[0] & 0x3F);
    default:
      offset += 2;
      return (p[0] & 0x7F) * 128 + (p[1] & 0x7F);
  }
}

int32_t SensorLZR::ErrorNumberOf(int32_t errorRaw) {
  switch (errorRaw) {
    case 16370: return -1;
    case 16372: return -2;
    case 16374: return -3;
    case 16376: return -4;
    case 16378: return -5;
    default: return -9999;
  }
}

double SensorLZR::GetErrorScaled(int32_t) { return m_LastValid[0]; }

double SensorLZR::ScaleError(int channel, int32_t errorRaw) {
  switch (m_ScaleErrorValues) {
    case 2: return -1.0;
    case 3: return static_cast<double>(ErrorNumberOf(errorRaw));
    default: return m_LastValid[channel & 1];
  }
}

double SensorLZR::ScaleStandard(int32_t raw, int channel, int32_t maxValid, double divisor, int32_t errorRaw) {
  if (raw > maxValid) return ScaleError(channel, errorRaw);
  const double value = m_Range == 0.0 ? static_cast<double>(raw) : (raw * 1.02 / divisor - 0.01) * m_Range;
  m_LastValid[channel & 1] = value;
  return value;
}

// ---------------------------------------------------------------------------------------------------

uint16_t SensorLZR::CodeOf(const std::string &command) const { return lasko::CommandCode(command, ModelBit()); }

void SensorLZR::CommandWords(const std::string &command, ParamExchange &params, std::vector<uint32_t> &words) {
  // The parameters of every command of the current format; which commands a model has is decided by
  // its code table before this is asked.
  auto req = [&](const char *name, int32_t min, int32_t max) {
    words.push_back(static_cast<uint32_t>(params.GetIntRequired(name, min, max, &m_Error)));
  };
  auto real = [&](const char *name, double min, double max) {
    words.push_back(lasko::FloatWord(params.GetDoubleRequired(name, min, max, &m_Error)));
  };
  if (command == "Set_KeyLock") {
    req("SP_KeyLock", 0, 2);
  } else if (command == "Set_Av") {
    const int32_t type = params.GetIntRequired("SP_AvType", 0, 1, &m_Error);
    words.push_back(static_cast<uint32_t>(type));
    if (type == 0)
      req("SP_MovingCount", 1, 128);
    else
      words.push_back(static_cast<uint32_t>((params.GetIntRequired("SP_MedianIndex", 3, 9, &m_Error) & ~1) + 1));
  } else if (command == "Set_Baudrate") {
    req("SP_SensorBaudrate", 0, 4);
  } else if (command == "Set_ErrorHandler") {
    req("SP_ErrorHandler", 0, 99);
  } else if (command == "Set_Speed") {
    req("SP_Speed", 0, 4);
  } else if (command == "ASCII_Output") {
    req("SP_ASCII", 0, 1);
  } else if (command == "Set_OutputType") {
    req("SP_OutputType", 0, 1);
  } else if (command == "Set_OutputMode") {
    req("SP_OutputMode", 0, 2);
  } else if (command == "Set_OutputTime") {
    req("SP_OutputTime", 1, 65535);
  } else if (command == "Set_SaveSettingsMode") {
    req("SP_SaveSettingsMode", 0, 1);
  } else if (command == "Set_ExtInputMode") {
    req("SP_ExtInputMode", 0, 1);
  } else if (command == "Set_TeachValue") {
    real("SP_TeachValue1", 0.0, 16368.0);
    real("SP_TeachValue2", 0.0, 16368.0);
  } else if (command == "Set_PeakSearching") {
    req("SP_PeakSearching", 0, 2);
  } else if (command == "Set_Threshold") {
    req("SP_Threshold", 0, 3);
  } else if (command == "Set_AvX") {
    req("SP_AvIndex", 0, 65535);
  } else if (command == "Set_Av_T") {
    req("SP_AvType", 0, 255);
  } else if (command == "Multilayer") {
    req("SP_NumberLayers", 1, 255);
  } else if (command == "Refraction") {
    real("SP_RefractIndex", 1.0, 10.0);
  } else if (command == "Transmit_Intensity") {
    req("SP_TransmitIntensity", 0, 1);
  }
}

int SensorLZR::BuildCommand(ParamExchange &params, std::string &commandText) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  const uint16_t code = CodeOf(command);
  if (code == 0) return m_Error.Error_SetText(ERR_UNKNOWN_SENSOR_COMMAND, command.c_str());
  if (command == "Get_Info") params.SetInt("CP_SensorAnswerTimeout", 1200, false);
  std::vector<uint32_t> words;
  CommandWords(command, params, words);
  // A parameter that could not be read is not replaced by a guess: the command is not sent.
  if (m_Error.HasError()) return m_Error.GetCode();
  commandText = lasko::BuildCommandFrame(code, words);
  return ERR_NOERROR;
}

int SensorLZR::WaitForAnswerStart(ParamExchange &params, const char *pattern, const TCExactTimeDiff &deadline) {
  HWInterface *dev = CmdHWDev();
  const auto *bytes = reinterpret_cast<const uint8_t *>(pattern);
  const int length = static_cast<int>(std::char_traits<char>::length(pattern));
  const bool checkNoAnswer = params.GetIntDefault("CP_CheckNoSensorAnswer", 0, 0, 1, &m_Error) != 0;
  if (!checkNoAnswer) return dev->WaitForPattern(bytes, length, true, deadline);
  // Looks in short steps so that data other than an answer end the wait at once.
  for (;;) {
    TCExactTimeDiff step(std::min(5.0, std::max(0.0, deadline.RemainingMs())));
    if (dev->WaitForPattern(bytes, length, true, step) == ERR_NOERROR) return ERR_NOERROR;
    RingBuffer &ring = dev->Ring();
    const int used = ring.Used();
    if (used > 0) {
      // The first bytes of an answer still on their way do not count as other data.
      uint8_t head[8] = {};
      if (used >= length) return ERR_NO_ANSWER_RECEIVED;
      ring.Peek(head, used, 0);
      if (!std::equal(head, head + used, bytes)) return ERR_NO_ANSWER_RECEIVED;
    }
    if (deadline.IsExpired()) return ERR_NO_ANSWER_RECEIVED;
  }
}

int SensorLZR::ReadAnswer(ParamExchange &params) { return ReadCurrentAnswer(params); }

int SensorLZR::ReadCurrentAnswer(ParamExchange &params) {
  const int timeout = params.GetIntDefault("CP_SensorAnswerTimeout", 300, 0, INT_MAX, &m_Error);
  const TCExactTimeDiff deadline(timeout);
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, "SensorLZR::ReadAnswer", "this= 0x%08lx, CP_SensorAnswerTimeout= %.3f",
              static_cast<unsigned long>(reinterpret_cast<uintptr_t>(this)), static_cast<double>(timeout));
  HWInterface *dev = CmdHWDev();
  int rc = WaitForAnswerStart(params, "LZR", deadline);
  if (rc == ERR_NO_ANSWER_RECEIVED) return rc;
  if (rc != ERR_NOERROR) return OnReadAnswerError(params, rc, "Waiting for 'LZR'");
  uint8_t lengthByte = 0;
  rc = dev->PeekData(&lengthByte, 1, 7, deadline);
  if (rc != ERR_NOERROR) return OnReadAnswerError(params, rc, "Waiting for answer length");
  std::string answer(static_cast<std::size_t>(lasko::CurrentAnswerLength(lengthByte)), '\0');
  int read = 0;
  rc = dev->ReadData(reinterpret_cast<uint8_t *>(answer.data()), static_cast<int>(answer.size()), read, deadline);
  if (rc != ERR_NOERROR) return OnReadAnswerError(params, rc, "Reading sensor answer");
  params.SetString("SA_CompleteAnswer", answer, true);
  return ERR_NOERROR;
}

int SensorLZR::ReadOlderAnswer(ParamExchange &params, int defaultTimeoutMs, const char *context) {
  const int timeout = params.GetIntDefault("CP_SensorAnswerTimeout", defaultTimeoutMs, 0, INT_MAX, &m_Error);
  const TCExactTimeDiff deadline(timeout);
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, (std::string(context) + ", Enter").c_str(), "timeout= (%.3f, rest %.3f)",
              deadline.GetTimeout(), deadline.RemainingMs());
  HWInterface *dev = CmdHWDev();
  int rc = WaitForAnswerStart(params, "LZ", deadline);
  if (rc != ERR_NOERROR && rc != ERR_NO_ANSWER_RECEIVED) rc = OnReadAnswerError(params, rc, "Waiting for 'LZ'");
  uint8_t lengthByte = 0;
  if (rc == ERR_NOERROR) {
    rc = dev->PeekData(&lengthByte, 1, 3, deadline);
    if (rc != ERR_NOERROR) rc = OnReadAnswerError(params, rc, "Waiting for answer length");
  }
  if (rc == ERR_NOERROR) {
    std::string answer(static_cast<std::size_t>(lasko::OlderAnswerLength(lengthByte)), '\0');
    int read = 0;
    rc = dev->ReadData(reinterpret_cast<uint8_t *>(answer.data()), static_cast<int>(answer.size()), read, deadline);
    if (rc != ERR_NOERROR)
      rc = OnReadAnswerError(params, rc, "Reading sensor answer");
    else
      params.SetString("SA_CompleteAnswer", answer, true);
  }
  m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, (std::string(context) + ", Leave").c_str(), "returned= %d", rc);
  return rc;
}

int SensorLZR::TakeVerdict(ParamExchange &params, const lasko::AnswerVerdict &verdict, bool older,
                           std::string &payload) {
  switch (verdict.code) {
    case ERR_NOERROR:
      payload = verdict.payload;
      return ERR_NOERROR;
    case ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND:
      return verdict.code;  // an answer to an earlier command: the caller reads the next one
    case ERR_SENSOR_ANSWER_ERROR: {
      params.SetInt("SA_ErrorNumber", verdict.errorNumber, true);
      const char *text = AnswerErrorText(verdict.errorNumber, older);
      if (*text) params.SetString("SA_ErrorText", text, true);
      const std::string command = params.GetStringRef("S_Command", nullptr);
      return m_Error.Error_SetTextF(verdict.code, "SensorCommand (%s) failed at sensor!\n", command.c_str());
    }
    default:
      return m_Error.Error_SetText(verdict.code, verdict.text.c_str());
  }
}

const char *SensorLZR::AnswerErrorText(int number, bool older) const {
  return older ? lasko::OlderErrorText(number) : lasko::CurrentErrorText(number);
}

int SensorLZR::CheckAnswer(ParamExchange &params, std::string &payload) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  const std::string &answer = params.GetStringRef("SA_CompleteAnswer", nullptr);
  return TakeVerdict(params, lasko::CheckCurrentAnswer(answer, CodeOf(command)), false, payload);
}

int SensorLZR::CheckOlderAnswer(ParamExchange &params, uint8_t expectedCode, std::string &payload) {
  const std::string &answer = params.GetStringRef("SA_CompleteAnswer", nullptr);
  return TakeVerdict(params, lasko::CheckOlderAnswer(answer, expectedCode), true, payload);
}

// ---------------------------------------------------------------------------------------------------

int SensorLZR::ApplyInterfaceParams(ParamExchange &params) {
  HWInterface *cmd = CmdHWDev();
  HWInterface *data = DataHWDev();
  for (HWInterface *dev : {cmd, data == cmd ? nullptr : data}) {
    if (dev == nullptr || !dev->ParamsChanged(params)) continue;
    if (dev->ApplyParams(params) != ERR_NOERROR) return m_Error.CopyFrom(dev->Error());
  }
  return ERR_NOERROR;
}

void SensorLZR::Pause(int ms) {
  if (m_Sleep)
    m_Sleep(ms);
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void SensorLZR::PauseAndClear(int ms, bool checkLine) {
  Pause(ms);
  ClearBuffers(true);
  if (checkLine) {
    if (HWInterface *cmd = CmdHWDev()) {
      cmd->CheckHWError();
      cmd->Error().Clear();
    }
  }
}

int SensorLZR::ApplyParams(ParamExchange &params) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  if (command == "Dat_Out_Off" || command == "Dat_Out_On") {
    const bool on = command == "Dat_Out_On";
    m_DataOn.store(on);
    m_SettingsChanged.store(true);
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, ("SensorLZR::ApplyParams (" + command + ")").c_str(), "m_DataOn= %s",
                on ? "true" : "false");
  }
  return KqSensor::ApplyParams(params);
}

}  // namespace tavolix

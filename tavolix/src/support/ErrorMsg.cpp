#include "support/ErrorMsg.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "support/TCLogFile.h"

namespace tavolix {

void ErrorMsg::SetLog(TCLogFile *log) {
  if (log) log->RegisterTypeName(LOGTYPE_ERROR, "Error type");
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Log = log;
}

TCLogFile *ErrorMsg::GetLog() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_Log;
}

TCString ErrorMsg::MakeText(int code, const char *explanation) {
  if (code == 0) return StrFormat("%d (%s)", code, ErrCodeName(code));
  return StrFormat("%d (%s): %s", code, ErrCodeName(code), explanation ? explanation : "");
}

TCString ErrorMsg::SystemMessage(int sysError) {
  char buffer[256];
  // GNU strerror_r returns the message (possibly not in buffer).
  const char *text = strerror_r(sysError, buffer, sizeof buffer);
  return TrimRight(text ? text : "");
}

int ErrorMsg::Store(TCString text) {
  if (text.size() > kMaxText) {
    // Not inside a UTF-8 sequence: back over its continuation bytes (at most three).
    std::size_t cut = kMaxText;
    for (int k = 0; k < 3 && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80; ++k) --cut;
    text.resize(cut);
  }
  // The text set here is the one logged and whose code is returned, even when another thread sets
  // the next text before the log line is written.
  TCLogFile *log;
  {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Text = text;
    m_Current = true;
    log = m_Log;
  }
  if (log && !text.empty()) log->Write(LOGTYPE_ERROR, LOGLEVEL_ERROR, "ErrorMsg::Error_SetText", "%s", text.c_str());
  return text.empty() ? 0 : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

int ErrorMsg::Error_SetText(int code, const char *explanation) {
  Store(MakeText(code, explanation));
  return code;
}

int ErrorMsg::Error_SetTextF(int code, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const TCString explanation = StrFormatV(format, args);
  va_end(args);
  return Error_SetText(code, explanation.c_str());
}

int ErrorMsg::Error_SetSysText(int code, const char *explanation, int sysError) {
  TCString text = explanation ? explanation : "";
  text += ' ';
  text += SystemMessage(sysError);
  return Error_SetText(code, text.c_str());
}

int ErrorMsg::CopyFrom(const ErrorMsg &other) {
  if (&other == this) return GetCode();
  return Store(other.GetText());
}

int ErrorMsg::GetCode() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  if (m_Text.empty() || !m_Current) return 0;
  return static_cast<int>(std::strtol(m_Text.c_str(), nullptr, 10));
}

int ErrorMsg::PendingCode() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  if (m_Text.empty()) return 0;
  return static_cast<int>(std::strtol(m_Text.c_str(), nullptr, 10));
}

void ErrorMsg::Settle() {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Current = false;
}

TCString ErrorMsg::GetText() const {
  std::lock_guard<std::mutex> lock(m_Lock);
  return m_Text;
}

void ErrorMsg::Clear() {
  std::lock_guard<std::mutex> lock(m_Lock);
  m_Text.clear();
}

}  // namespace tavolix

#pragma once
// ErrorMsg: the error store of a sensor or interface object. It holds one text of the form
// "<code> (<ERR_NAME>): <explanation>"; an empty text means no error. The code is the number the text
// starts with. Every text set is also written to the owner's log (type "Error type", level "Error").
//   return m_Error.Error_SetText(ERR_NOT_OPEN, "At function HWRS232::ApplyParams");
//   return m_Error.Error_SetSysText(ERR_CANNOT_OPEN, "At port 'COM1':", errno);   // + " " + strerror
// The parameter store's readers record into one (only when it holds no error yet: the first wins).
// Thread-safe: a reading thread (timer, socket, USB) may set a read error while a caller thread
// fetches the text.
//
// A call reports its own outcome: when an exported call ends, Settle() marks the text as belonging to
// that call. It stays for GetError to hand out (PendingCode, GetText), but GetCode and HasError no
// longer see it, so an error the caller never fetched neither fails nor blocks the next call's own
// checks. A text set later, by the next call or by a reading thread in between, is current again.
#include <cstddef>
#include <mutex>

#include "support/ErrorCodes.h"
#include "support/TCString.h"

namespace tavolix {

class TCLogFile;

class ErrorMsg {
 public:
  // Longest text kept, in bytes (TAVOLIX_ERROR_TEXT_SIZE - 1 of the public header): explanations
  // that quote a caller's value or a device's answer are cut there, at a character boundary.
  static constexpr std::size_t kMaxText = 1023;

  ErrorMsg() = default;
  ErrorMsg(const ErrorMsg &) = delete;
  ErrorMsg &operator=(const ErrorMsg &) = delete;

  // Gives the store the owner's log (registers the "Error type" name there); nullptr detaches it.
  void SetLog(TCLogFile *log);
  TCLogFile *GetLog() const;

  // Sets the text for the code with the explanation; returns the code.
  int Error_SetText(int code, const char *explanation);
  int Error_SetTextF(int code, const char *format, ...) __attribute__((format(printf, 3, 4)));
  // The explanation followed by a blank and the system's message for sysError (errno value).
  int Error_SetSysText(int code, const char *explanation, int sysError);
  // Takes over another store's text verbatim (and logs it); returns its code.
  int CopyFrom(const ErrorMsg &other);

  // The code of the current text: 0 when empty or settled.
  int GetCode() const;
  bool HasError() const { return GetCode() != 0; }
  // The code at the start of the text, settled or not; 0 when empty.
  int PendingCode() const;
  // Marks the text as reported by the call that is ending.
  void Settle();
  TCString GetText() const;
  void Clear();

  // The text Error_SetText would make, without setting it.
  static TCString MakeText(int code, const char *explanation);
  // The system's message for an errno value, trailing blanks removed.
  static TCString SystemMessage(int sysError);

 private:
  // Sets the text under the lock, then logs it; returns its code.
  int Store(TCString text);

  mutable std::mutex m_Lock;
  TCString m_Text;
  bool m_Current = false;  // m_Text was set after the last Settle()
  TCLogFile *m_Log = nullptr;
};

}  // namespace tavolix

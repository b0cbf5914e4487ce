#pragma once
// TCLogFile: the trace log of one sensor instance. The sensor owns it; its interfaces, its error store
// and the exported functions write into it from any thread (one lock keeps every line whole).
//
// One entry is one line:  "<local time with µs>, <thread id>, <type name>, <level name>, <context>, <message>\r\n"
// CR, LF and TAB inside the message are written as "<\r>", "<\n>", "<\t>". A line of a non-zero type is
// written only when the type mask has that bit; every line needs its level's bit in the level mask.
//   log.RegisterTypeName(LOGTYPE_LOW, "Low type");
//   log.Open(LOGTYPE_HIGH | LOGTYPE_LOW, LOGLEVEL_TRACE | LOGLEVEL_ERROR, "/tmp/x.log", false, true);
//   log.Write(LOGTYPE_LOW, LOGLEVEL_TRACE, "HWRS232::Open", "m_Baudrate= %d", 115200);
//   log.Dump(LOGTYPE_LOW, LOGLEVEL_DATA, "HWRS232::ReadRS232", "<r>", n, bytes);   // "..., <r:n>" + bytes
#include <cstdarg>
#include <cstdint>
#include <mutex>
#include <string>

#include "support/TCString.h"

namespace tavolix {

// Log types (bits of the type mask); type 0 is always written when the level passes.
constexpr uint32_t LOGTYPE_ALWAYS = 0;
constexpr uint32_t LOGTYPE_HIGH = 1;    // "High type": the exported functions
constexpr uint32_t LOGTYPE_MIDDLE = 2;  // "Middle type": the sensor object
constexpr uint32_t LOGTYPE_LOW = 4;     // "Low type": the interfaces
constexpr uint32_t LOGTYPE_ERROR = 8;   // "Error type": every error text
constexpr uint32_t LOGTYPE_DRIVER = 16; // "Driver type": the interface-card drivers

// Log levels (bits of the level mask).
constexpr uint32_t LOGLEVEL_EMERGENCY = 1;
constexpr uint32_t LOGLEVEL_CRITICAL = 2;
constexpr uint32_t LOGLEVEL_ERROR = 4;
constexpr uint32_t LOGLEVEL_WARNING = 8;
constexpr uint32_t LOGLEVEL_NOTICE = 16;
constexpr uint32_t LOGLEVEL_TRACE = 32;
constexpr uint32_t LOGLEVEL_DATA = 64;

class TCLogFile {
 public:
  TCLogFile();
  ~TCLogFile();
  TCLogFile(const TCLogFile &) = delete;
  TCLogFile &operator=(const TCLogFile &) = delete;

  // Closes an open file first, then opens (append: at the end of an existing file; else created anew,
  // mode 0644, close-on-exec) and writes the "TCLogFile::Open" line. False when the file cannot be opened.
  bool Open(uint32_t typeMask, uint32_t levelMask, const char *fileName, bool flush, bool append);
  // Writes "TCLogFile::Close" and closes the file; nothing when no file is open.
  void Close();
  bool IsOpen() const;

  // Whether a line of this type and level would be written now.
  bool Passes(uint32_t type, uint32_t level) const;

  void Write(uint32_t type, uint32_t level, const char *context, const char *format, ...)
      __attribute__((format(printf, 5, 6)));
  void WriteV(uint32_t type, uint32_t level, const char *context, const char *format, va_list args)
      __attribute__((format(printf, 5, 0)));
  // A line whose message is the tag without its closing ">" plus ":<length>>", then the raw bytes and
  // CR LF. A tag that does not end with ">" writes nothing.
  void Dump(uint32_t type, uint32_t level, const char *context, const char *tag, int length,
            const void *bytes);

  // Names the type of one bit (1, 2, 4, ...). All names are padded with blanks to the longest one;
  // the type-0 name is that many blanks.
  void RegisterTypeName(uint32_t bit, const char *name);
  // Names bits 1, 2, 4, ... in order (at most 32 names).
  void RegisterTypeNames(const char *const *names, int count);

  // The padded names as they appear in lines (for tests and for callers that align their own output).
  TCString TypeName(uint32_t type) const;
  static const char *LevelName(uint32_t level);  // 9 characters

  // The message escaping of a line: CR, LF, TAB as "<\r>", "<\n>", "<\t>".
  static TCString Escape(std::string_view message);

 private:
  void WriteLineLocked(uint32_t type, uint32_t level, const char *context, std::string_view message,
                       const void *raw = nullptr, int rawLength = 0);
  bool PassesLocked(uint32_t type, uint32_t level) const;
  void PadNamesLocked();

  mutable std::recursive_mutex m_Lock;
  int m_Fd = -1;
  uint32_t m_TypeMask = 0;
  uint32_t m_LevelMask = 0;
  bool m_Flush = false;
  TCString m_RawNames[32];
  TCString m_Names[33];  // [0] is type 0, [1 + bit index] the others
};

}  // namespace tavolix

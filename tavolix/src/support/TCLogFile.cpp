#include "support/TCLogFile.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "support/TCExactTimeDiff.h"

namespace tavolix {

namespace {

int LowestBitIndex(uint32_t v) {
  for (int i = 0; i < 32; ++i)
    if (v & (1u << i)) return i;
  return -1;
}

bool WriteAll(int fd, const char *data, size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    length -= static_cast<size_t>(n);
  }
  return true;
}

TCString TimeStamp() {
  timespec ts{};
  TCExactTimeDiff::AbsoluteTime(ts);
  tm local{};
  localtime_r(&ts.tv_sec, &local);
  return StrFormat("%04d-%02d-%02d %02d:%02d:%02d.%06d", local.tm_year + 1900, local.tm_mon + 1,
                   local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                   static_cast<int>(ts.tv_nsec / 1000));
}

}  // namespace

TCLogFile::TCLogFile() { PadNamesLocked(); }

TCLogFile::~TCLogFile() { Close(); }

bool TCLogFile::Open(uint32_t typeMask, uint32_t levelMask, const char *fileName, bool flush,
                     bool append) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  Close();
  if (!fileName || !*fileName) return false;
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC);
  const int fd = ::open(fileName, flags, 0644);
  if (fd < 0) return false;
  m_Fd = fd;
  m_TypeMask = typeMask;
  m_LevelMask = levelMask;
  m_Flush = flush;
  Write(LOGTYPE_ALWAYS, LOGLEVEL_TRACE, "TCLogFile::Open",
        "logType= %d, logLevel= %d, logFlush= %d, logAppend= %d, logFileName is '%s'",
        static_cast<int>(typeMask), static_cast<int>(levelMask), flush ? 1 : 0, append ? 1 : 0,
        fileName);
  return true;
}

void TCLogFile::Close() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (m_Fd < 0) return;
  Write(LOGTYPE_ALWAYS, LOGLEVEL_TRACE, "TCLogFile::Close", "%s", "");
  ::close(m_Fd);
  m_Fd = -1;
}

bool TCLogFile::IsOpen() const {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  return m_Fd >= 0;
}

bool TCLogFile::PassesLocked(uint32_t type, uint32_t level) const {
  if (m_Fd < 0) return false;
  if (type != 0 && (m_TypeMask & type) != type) return false;
  return level != 0 && (m_LevelMask & level) == level;
}

bool TCLogFile::Passes(uint32_t type, uint32_t level) const {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  return PassesLocked(type, level);
}

void TCLogFile::Write(uint32_t type, uint32_t level, const char *context, const char *format, ...) {
  va_list args;
  va_start(args, format);
  WriteV(type, level, context, format, args);
  va_end(args);
}

void TCLogFile::WriteV(uint32_t type, uint32_t level, const char *context, const char *format,
                       va_list args) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!PassesLocked(type, level)) return;
  const TCString message = format ? StrFormatV(format, args) : TCString();
  WriteLineLocked(type, level, context, message);
}

void TCLogFile::Dump(uint32_t type, uint32_t level, const char *context, const char *tag, int length,
                     const void *bytes) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!PassesLocked(type, level) || !tag) return;
  const std::string_view t(tag);
  if (t.empty() || t.back() != '>') return;
  if (length < 0 || !bytes) length = 0;
  const TCString head = TCString(t.substr(0, t.size() - 1));
  const TCString message = StrFormat("%s:%d>", head.c_str(), length);
  WriteLineLocked(type, level, context, message, bytes, length);
}

void TCLogFile::WriteLineLocked(uint32_t type, uint32_t level, const char *context,
                                std::string_view message, const void *raw, int rawLength) {
  const int tid = static_cast<int>(::syscall(SYS_gettid));
  const TCString stamp = TimeStamp();
  const TCString typeName = TypeName(type);
  const TCString escaped = Escape(message);
  TCString line = message.empty()
                      ? StrFormat("%s, %4d, %s, %s, %s", stamp.c_str(), tid, typeName.c_str(),
                                  LevelName(level), context ? context : "")
                      : StrFormat("%s, %4d, %s, %s, %s, %s", stamp.c_str(), tid, typeName.c_str(),
                                  LevelName(level), context ? context : "", escaped.c_str());
  if (raw && rawLength > 0) line.append(static_cast<const char *>(raw), static_cast<size_t>(rawLength));
  line.append("\r\n");  // a dump's line ends after its raw bytes, even when there are none
  if (WriteAll(m_Fd, line.data(), line.size()) && m_Flush) ::fdatasync(m_Fd);
}

TCString TCLogFile::Escape(std::string_view message) {
  TCString out;
  out.reserve(message.size());
  for (char c : message) {
    switch (c) {
      case '\r': out += "<\\r>"; break;
      case '\n': out += "<\\n>"; break;
      case '\t': out += "<\\t>"; break;
      default: out += c;
    }
  }
  return out;
}

const char *TCLogFile::LevelName(uint32_t level) {
  switch (level) {
    case LOGLEVEL_EMERGENCY: return "Emergency";
    case LOGLEVEL_CRITICAL: return "Critical ";
    case LOGLEVEL_ERROR: return "Error    ";
    case LOGLEVEL_WARNING: return "Warning  ";
    case LOGLEVEL_NOTICE: return "Notice   ";
    case LOGLEVEL_TRACE: return "Trace    ";
    case LOGLEVEL_DATA: return "Data     ";
    default: return "         ";
  }
}

TCString TCLogFile::TypeName(uint32_t type) const {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  const int bit = LowestBitIndex(type);
  return m_Names[bit < 0 ? 0 : bit + 1];
}

void TCLogFile::RegisterTypeName(uint32_t bit, const char *name) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  const int index = LowestBitIndex(bit);
  if (index < 0) return;
  m_RawNames[index] = name ? name : "";
  PadNamesLocked();
}

void TCLogFile::RegisterTypeNames(const char *const *names, int count) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!names) return;
  for (int i = 0; i < count && i < 32; ++i) m_RawNames[i] = names[i] ? names[i] : "";
  PadNamesLocked();
}

void TCLogFile::PadNamesLocked() {
  size_t longest = 0;
  for (const TCString &n : m_RawNames) longest = std::max(longest, n.size());
  m_Names[0] = TCString(longest, ' ');
  for (int i = 0; i < 32; ++i) {
    m_Names[i + 1] = m_RawNames[i];
    m_Names[i + 1].resize(longest, ' ');
  }
}

}  // namespace tavolix

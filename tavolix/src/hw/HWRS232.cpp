#include "hw/HWRS232.h"

#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "hw/MMTimer.h"
#include "hw/Termios2.h"
#include "support/ErrorCodes.h"

namespace tavolix {

namespace {

constexpr int kReadChunk = 1024;

tcflag_t ByteSizeFlag(int size) {
  switch (size) {
    case 5: return CS5;
    case 6: return CS6;
    case 7: return CS7;
    default: return CS8;
  }
}

int ByteSizeOf(tcflag_t cflag) {
  switch (cflag & CSIZE) {
    case CS5: return 5;
    case CS6: return 6;
    case CS7: return 7;
    default: return 8;
  }
}

int ParityOf(tcflag_t cflag) {
  if (!(cflag & PARENB)) return 0;
  if (cflag & CMSPAR) return (cflag & PARODD) ? 3 : 4;
  return (cflag & PARODD) ? 1 : 2;
}

int StopBitsOf(tcflag_t cflag) {
  if (!(cflag & CSTOPB)) return 0;
  return (cflag & CSIZE) == CS5 ? 1 : 2;
}

}  // namespace

HWRS232::~HWRS232() { Close(); }

std::string HWRS232::PathForPort(const std::string &port) {
  if (port.find('/') != std::string::npos) return port;
  return "/dev/" + port;
}

void HWRS232::TimerCallback(void *self) {
  auto *hw = static_cast<HWRS232 *>(self);
  if (hw->TimerReading()) hw->Read();
}

int HWRS232::Open(ParamExchange &params) {
  if (m_Open.load()) return ERR_NOERROR;
  TCString port;
  if (!params.GetString("IP_Port", port, &m_Error, true)) return m_Error.GetCode();
  const TCString where = StrFormat("At port '%s':", port.c_str());
  const std::string path = PathForPort(port);

  // Only a terminal is opened, and only a terminal is ever written to: a port name is outside input
  // and could name any file.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) return m_Error.Error_SetSysText(ERR_CANNOT_OPEN, where.c_str(), errno);
  if (!S_ISCHR(before.st_mode)) return m_Error.Error_SetSysText(ERR_CANNOT_OPEN, where.c_str(), ENOTTY);
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return m_Error.Error_SetSysText(ERR_CANNOT_OPEN, where.c_str(), errno);
  struct stat after {};
  termios probe {};
  if (::fstat(fd, &after) != 0 || !S_ISCHR(after.st_mode) || after.st_rdev != before.st_rdev ||
      ::tcgetattr(fd, &probe) != 0) {
    ::close(fd);
    return m_Error.Error_SetSysText(ERR_CANNOT_OPEN, where.c_str(), ENOTTY);
  }
  // Without sharing: a second open of the same line, in this process or another, fails.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return m_Error.Error_SetSysText(ERR_CANNOT_OPEN, where.c_str(), EBUSY);
  }
  ::ioctl(fd, TIOCEXCL);

  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Fd = fd;
    m_Port = port;
    m_Path = path;
    m_ReadStopped.store(false);
    m_Counters = LineCounters();
    FetchLineCounters(m_Counters);  // errors from before the open are not this session's
  }
  if (const int rc = HWInterface::Open(params); rc != 0) {
    CloseDevice();
    return rc;
  }
  if (MMTimer::Instance().AddCallback(&HWRS232::TimerCallback, this) != 0) {
    HWInterface::Close();
    CloseDevice();
    return m_Error.Error_SetText(ERR_CANNOT_OPEN, (where + " the timer could not be started").c_str());
  }
  m_TimerRegistered = true;
  Trace(LOGLEVEL_TRACE, "HWRS232::Open", "port '%s' opened as '%s'", port.c_str(), path.c_str());
  return ERR_NOERROR;
}

bool HWRS232::ParamsChanged(const ParamExchange &params) const {
  int32_t v = 0;
  if (params.GetInt("IP_Baudrate", v) && v != m_Baudrate) return true;
  if (params.GetInt("IP_Stopbits", v) && v != m_StopBits) return true;
  if (params.GetInt("IP_Parity", v) && v != m_Parity) return true;
  if (params.GetInt("IP_ByteSize", v) && v != m_ByteSize) return true;
  return HWInterface::ParamsChanged(params);
}

int HWRS232::ApplyParams(ParamExchange &params) {
  if (!m_Open.load() || m_Fd < 0) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function HWRS232::ApplyParams");
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    termios t {};
    if (::tcgetattr(m_Fd, &t) != 0) return m_Error.Error_SetSysText(ERR_APPLYING_PARAMS, "GetCommState:", errno);

    auto take = [&](const char *name, int32_t &setting, const char *settingName) {
      if (params.GetInt(name, setting, &m_Error))
        Trace(LOGLEVEL_TRACE, "HWRS232::ApplyParams", "%s= %d", settingName, setting);
    };
    take("IP_Baudrate", m_Baudrate, "m_Baudrate");
    take("IP_Stopbits", m_StopBits, "m_StopBits");
    take("IP_Parity", m_Parity, "m_Parity");
    take("IP_ByteSize", m_ByteSize, "m_ByteSize");
    if (const int rc = m_Error.GetCode(); rc != 0) return rc;
    if (m_Baudrate <= 0 || m_ByteSize < 5 || m_ByteSize > 8 || m_Parity < 0 || m_Parity > 4 ||
        m_StopBits < 0 || m_StopBits > 2)
      return m_Error.Error_SetSysText(ERR_APPLYING_PARAMS, "SetCommState:", EINVAL);

    // Raw binary line without any flow control or character processing; parity checking (INPCK) and
    // restart on any character (IXANY) stay as the port had them.
    const tcflag_t keepInput = t.c_iflag & (INPCK | IXANY);
    t.c_iflag = keepInput;
    t.c_oflag = 0;
    t.c_lflag = 0;
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS | HUPCL);
    t.c_cflag |= CLOCAL | CREAD | ByteSizeFlag(m_ByteSize);
    switch (m_Parity) {
      case 1: t.c_cflag |= PARENB | PARODD; break;
      case 2: t.c_cflag |= PARENB; break;
      case 3: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
      case 4: t.c_cflag |= PARENB | CMSPAR; break;
      default: break;
    }
    if (m_StopBits != 0) t.c_cflag |= CSTOPB;  // with 5 data bits the hardware makes 1.5 of it
    // Reads return at once with what has arrived; writes wait in WriteChunk.
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    if (::tcsetattr(m_Fd, TCSANOW, &t) != 0) return m_Error.Error_SetSysText(ERR_APPLYING_PARAMS, "SetCommState:", errno);
    if (const int err = SetBaudrateTermios2(m_Fd, m_Baudrate); err != 0)
      return m_Error.Error_SetSysText(ERR_APPLYING_PARAMS, "SetCommState:", err);
    // The settings the line runs at now, as the driver reports them back.
    termios now {};
    if (::tcgetattr(m_Fd, &now) != 0) return m_Error.Error_SetSysText(ERR_APPLYING_PARAMS, "GetCommState:", errno);
    int baudInUse = 0;
    GetBaudrateTermios2(m_Fd, baudInUse);
    params.SetInt("IO_Baudrate", baudInUse, true);
    params.SetInt("IO_Stopbits", StopBitsOf(now.c_cflag), true);
    params.SetInt("IO_Parity", ParityOf(now.c_cflag), true);
    params.SetInt("IO_ByteSize", ByteSizeOf(now.c_cflag), true);
  }
  return HWInterface::ApplyParams(params);
}

int HWRS232::Read() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (m_Fd < 0 || m_ReadStopped.load()) return ERR_NOERROR;
  pollfd p{m_Fd, POLLIN, 0};
  if (::poll(&p, 1, 0) < 0) return ERR_NOERROR;
  uint8_t buffer[kReadChunk];
  int total = 0;
  for (;;) {
    const ssize_t n = ::read(m_Fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN) break;
      // EIO is what a terminal whose other end has gone reports.
      m_ReadStopped.store(true);
      return m_Error.Error_SetSysText(ERR_READING_SENSOR_DATA, "ReadFile:", errno);
    }
    if (n == 0) break;
    total += static_cast<int>(n);
    TraceDump(LOGLEVEL_DATA, "HWRS232::ReadRS232", "<r>", static_cast<int>(n), buffer);
    HandReceived(buffer, static_cast<int>(n));
    if (n < kReadChunk) break;
  }
  if (total == 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL))) {
    // The other end hung up: said once, then the line is left alone instead of being polled forever.
    m_ReadStopped.store(true);
    return m_Error.Error_SetText(ERR_READING_SENSOR_DATA, "ReadFile: the line was hung up.");
  }
  return ERR_NOERROR;
}

int HWRS232::PrepareSending(ParamExchange &params) {
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    if (m_Fd >= 0) {
      const bool tx = params.GetBoolDefault("IP_ClearSendBuffer", true);
      const bool rx = params.GetBoolDefault("IP_ClearReceiveBuffer", true);
      const int queue = tx && rx ? TCIOFLUSH : tx ? TCOFLUSH : rx ? TCIFLUSH : -1;
      if (queue >= 0 && ::tcflush(m_Fd, queue) != 0)
        return m_Error.Error_SetSysText(ERR_CLEARUNG_BUFFER, "PurgeComm:", errno);
    }
  }
  return HWInterface::PrepareSending(params);
}

int HWRS232::ClearBuffers(bool purge) {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!m_Open.load() || m_Fd < 0) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function HWRS232::ClearBuffers");
  if (purge && ::tcflush(m_Fd, TCIOFLUSH) != 0)
    return m_Error.Error_SetSysText(ERR_CLEARUNG_BUFFER, "PurgeComm:", errno);
  m_Ring.Clear();
  return ERR_NOERROR;
}

int HWRS232::FetchLineCounters(LineCounters &counters) {
  serial_icounter_struct ic {};
  if (::ioctl(m_Fd, TIOCGICOUNT, &ic) != 0) {
    // Most USB adapters and every pseudo-terminal keep no counters.
    if (errno == ENOTTY || errno == EINVAL || errno == EOPNOTSUPP) return 1;
    return -1;
  }
  counters.brk = ic.brk;
  counters.frame = ic.frame;
  counters.overrun = ic.overrun;
  counters.bufOverrun = ic.buf_overrun;
  counters.parity = ic.parity;
  return 0;
}

int HWRS232::CheckHWError() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (!m_Open.load() || m_Fd < 0) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function HWRS232::CheckHWError");
  if (const int rc = m_Error.GetCode(); rc != 0) return rc;
  LineCounters now = m_Counters;
  const int got = FetchLineCounters(now);
  if (got < 0) return m_Error.Error_SetSysText(ERR_HW_COMMUNICATION, "ClearCommError:", errno);
  if (got > 0) return ERR_NOERROR;
  const LineCounters was = m_Counters;
  m_Counters = now;  // fetched and reset: the next call reports only what is new
  TCString text;
  if (now.brk != was.brk) text += "CE_BREAK: The hardware detected a break condition.\r\n";
  if (now.frame != was.frame) text += "CE_FRAME: The hardware detected a framing error.\r\n";
  if (now.overrun != was.overrun)
    text += "CE_OVERRUN: A character-buffer overrun has occurred. The next character is lost.\r\n";
  if (now.bufOverrun != was.bufOverrun)
    text += "CE_RXOVER: An input buffer overflow has occurred. There is either no room in the input "
            "buffer, or a character was received after the end-of-file (EOF) character.\r\n";
  if (now.parity != was.parity) text += "CE_RXPARITY: The hardware detected a parity error.\r\n";
  if (text.empty()) return ERR_NOERROR;
  return m_Error.Error_SetText(ERR_HW_COMMUNICATION, text.c_str());
}

int HWRS232::SendCmdToSensor(ParamExchange &params) {
  TCString command;
  if (!params.GetString("SP_CmdStr", command, &m_Error, true)) return m_Error.GetCode();
  if (!m_Open.load() || m_Fd < 0) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function HWRS232::SendCmdToSensor");
  TraceDump(LOGLEVEL_DATA, "HWRS232::SendCmdToSensor", "<s>", static_cast<int>(command.size()), command.data());
  const int rc = SendChunked(reinterpret_cast<const uint8_t *>(command.data()), static_cast<int>(command.size()));
  Trace(LOGLEVEL_TRACE, "HWRS232::SendCmdToSensor", "returned %d", rc);
  return rc;
}

int HWRS232::WriteChunk(const uint8_t *data, int length) {
  // A write may take 10 ms per byte plus 100 ms.
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(10 * static_cast<int64_t>(length) + 100);
  int written = 0;
  while (written < length) {
    const ssize_t n = ::write(m_Fd, data + written, static_cast<size_t>(length - written));
    if (n > 0) {
      written += static_cast<int>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return m_Error.Error_SetSysText(ERR_SEND_CMD_TO_SENSOR, "WriteFile:", errno);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) break;
    pollfd p{m_Fd, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(left));
  }
  if (written < length)
    return m_Error.Error_SetTextF(ERR_SEND_CMD_TO_SENSOR, "Bytes to write: %d, bytes written: %d", length, written);
  return ERR_NOERROR;
}

int HWRS232::CloseDevice() {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  if (m_Fd >= 0) {
    // The exclusive mode belongs to the terminal, not to this descriptor: it would outlast the close
    // while any other descriptor keeps the terminal open, and bar every later open of the line.
    ::ioctl(m_Fd, TIOCNXCL);
    ::close(m_Fd);
    m_Fd = -1;
  }
  return ERR_NOERROR;
}

int HWRS232::Close() {
  // Outside the interface lock: removal waits for a running tick, which may be inside Read().
  if (m_TimerRegistered) {
    MMTimer::Instance().RemoveCallback(&HWRS232::TimerCallback, this);
    m_TimerRegistered = false;
  }
  if (m_Fd < 0 && !m_Open.load()) return ERR_NOERROR;
  HWInterface::Close();
  return CloseDevice();
}

}  // namespace tavolix

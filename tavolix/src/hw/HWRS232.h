#pragma once
// HWRS232: a serial line (IP_Interface "RS232") on a POSIX terminal device, in raw mode.
// IP_Port names the device: a path ("/dev/ttyUSB0") or a name below /dev ("ttyUSB0"). The device must
// prove to be a terminal (a character device on which tcgetattr succeeds) before anything is written
// to it; it is held exclusively (flock and TIOCEXCL) while open. Line settings: IP_Baudrate (any rate,
// non-standard ones through termios2), IP_ByteSize, IP_Parity (0 none, 1 odd, 2 even, 3 mark, 4 space),
// IP_Stopbits (0 one, 1 one and a half, 2 two); the values the line runs at afterwards are reported
// as IO_*.
// While open, the interface is registered with MMTimer, which calls Read() every 20 ms; a peer that
// hangs up is reported once (-9) and then no longer read.
//   HWRS232 hw; hw.Open(params); hw.ApplyParams(params); hw.SendCmdToSensor(params); hw.Close();
// Line errors (break, framing, overrun, parity) come from TIOCGICOUNT where the driver keeps the
// counters; a pseudo-terminal has none.
#include <atomic>
#include <string>

#include "hw/HWInterface.h"

namespace tavolix {

class HWRS232 : public HWInterface {
 public:
  // Cumulative line-error counters of the driver.
  struct LineCounters {
    int brk = 0, frame = 0, overrun = 0, bufOverrun = 0, parity = 0;
  };

  HWRS232() = default;
  ~HWRS232() override;

  int PrepareSending(ParamExchange &params) override;
  int ClearBuffers(bool purge) override;
  int CheckHWError() override;
  int Read() override;
  int Open(ParamExchange &params) override;
  bool ParamsChanged(const ParamExchange &params) const override;
  int ApplyParams(ParamExchange &params) override;
  int Close() override;
  int SendCmdToSensor(ParamExchange &params) override;
  int GetBaudrate() const override { return m_Baudrate; }

  const std::string &DevicePath() const { return m_Path; }
  // The device path a port name stands for.
  static std::string PathForPort(const std::string &port);

  static void TimerCallback(void *self);

 protected:
  int WriteChunk(const uint8_t *data, int length) override;
  // 0 with the counters, 1 when the device keeps none, -1 on failure (errno set).
  virtual int FetchLineCounters(LineCounters &counters);

  int m_Fd = -1;
  int32_t m_Baudrate = 115200;
  int32_t m_Parity = 0;
  int32_t m_StopBits = 0;
  int32_t m_ByteSize = 8;

 private:
  int CloseDevice();

  std::string m_Port;
  std::string m_Path;
  bool m_TimerRegistered = false;
  std::atomic<bool> m_ReadStopped{false};  // hang-up or read failure already reported
  LineCounters m_Counters;
};

}  // namespace tavolix

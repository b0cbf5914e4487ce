#include "hw/HWInterface.h"

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <thread>

#include "support/ErrorCodes.h"

namespace tavolix {

namespace {

constexpr double kWaitStepMs = 5.0;  // longest wait between two looks at the ring

// Waits for the next store into the ring, at most until the deadline (and at most one step).
void WaitForData(RingBuffer &ring, const TCExactTimeDiff &deadline) {
  double ms = kWaitStepMs;
  if (deadline.GetTimeout() >= 0) ms = std::clamp(deadline.RemainingMs(), 0.0, kWaitStepMs);
  ring.DataEvent().Wait(ms);
}

}  // namespace

HWInterface::HWInterface() = default;

HWInterface::~HWInterface() { m_Thread.Stop(10); }

void HWInterface::ThreadStep(int) {}

bool HWInterface::IsOpen() const { return m_Open.load(); }

int HWInterface::PrepareSending(ParamExchange &params) {
  if (params.GetBoolDefault("IP_ClearRingBuffer", true)) m_Ring.Clear();
  return ERR_NOERROR;
}

int HWInterface::InterfaceHook(ParamExchange &) { return ERR_NOERROR; }

void HWInterface::SetReadMode(bool timer, bool thread) {
  m_TimerRead.store(timer);
  m_ThreadRead.store(thread);
}

int HWInterface::ClearBuffers(bool) {
  m_Ring.Clear();
  return ERR_NOERROR;
}

int HWInterface::CheckHWError() { return m_Error.GetCode(); }

int HWInterface::Read() { return ERR_NOERROR; }

int HWInterface::Open(ParamExchange &params) {
  if (m_Open.load()) return ERR_NOERROR;
  SetReadMode(params.GetBoolDefault("CP_TimerActive", true), params.GetBoolDefault("CP_ThreadActive", true));
  ErrorMsg readErrors;
  const int size = params.GetIntRequired("IP_RingBufferSize", 512, 10485760, &readErrors);
  if (readErrors.HasError()) return m_Error.CopyFrom(readErrors);
  if (const int rc = ResizeRing(size, m_Error); rc != 0) return rc;
  m_Open.store(true);
  return ERR_NOERROR;
}

int HWInterface::ResizeRing(int size, ErrorMsg &errors) {
  const int rc = m_Ring.Resize(size);
  if (rc == -2) return errors.Error_SetText(ERR_NOMEMORY, "HWInterface::SetBufSize");
  if (rc != 0) return errors.Error_SetText(ERR_WRONG_PARAMETER, "HWInterface::SetBufSize");
  return ERR_NOERROR;
}

bool HWInterface::ParamsChanged(const ParamExchange &params) const {
  int32_t v = 0;
  if (params.GetInt("IP_MaxPacketSize", v) && v != m_MaxPacketSize) return true;
  if (params.GetInt("IP_PacketDelay", v) && v != m_PacketDelay) return true;
  if (params.GetInt("IP_TimerResolution", v) && v != m_TimerResolution) return true;
  return false;
}

int HWInterface::ApplyParams(ParamExchange &params) {
  int32_t v = 0;
  if (params.GetIntInRange("IP_MaxPacketSize", v, 1, 2147483647, &m_Error)) {
    m_MaxPacketSize = v;
    Trace(LOGLEVEL_TRACE, "HWInterface::ApplyParams", "m_MaxPacketSize= %d", m_MaxPacketSize);
  }
  if (params.GetIntInRange("IP_PacketDelay", v, 0, 2147483647, &m_Error)) {
    m_PacketDelay = v;
    Trace(LOGLEVEL_TRACE, "HWInterface::ApplyParams", "m_PacketDelay= %d", m_PacketDelay);
  }
  if (params.GetIntInRange("IP_TimerResolution", v, -1, 2147483647, &m_Error)) {
    // There is no system-wide timer period to request here: the timer thread waits on the monotonic
    // clock. The value is kept and reported; 0 means the smallest period, 1 ms.
    m_TimerResolution = v == 0 ? 1 : v;
    Trace(LOGLEVEL_TRACE, "HWInterface::ApplyParams", "m_TimerResolution= %d (%d)", m_TimerResolution, v);
  }
  params.SetInt("IO_MaxPacketSize", m_MaxPacketSize, true);
  params.SetInt("IO_PacketDelay", m_PacketDelay, true);
  params.SetInt("IO_TimerResolution", m_TimerResolution, true);
  return m_Error.GetCode();
}

int HWInterface::Close() {
  ParamExchange release;
  release.SetInt("IP_TimerResolution", -1);
  HWInterface::ApplyParams(release);
  m_Thread.Stop(10);
  m_Open.store(false);
  return ERR_NOERROR;
}

int HWInterface::SendCmdToSensor(ParamExchange &) {
  return m_Error.Error_SetText(ERR_FUNCTION_NOT_SUPPORTED, "HWInterface::SendCmdToSensor (BYTE *sBuf, int sLen)");
}

int HWInterface::ReadAnswerFromSensor(TCString &, int, int) {
  return m_Error.Error_SetText(
      ERR_FUNCTION_NOT_SUPPORTED,
      "HWInterface::ReadAnswerFromSensor (TCString &answer, int answerLen, int answerTimeout)");
}

int HWInterface::ReadAnswerDone(ParamExchange &) { return ERR_NOERROR; }

int HWInterface::GetBaudrate() const { return 0; }

// ---------------------------------------------------------------------------------------------------

void HWInterface::PumpIfIdle() {
  if (!m_TimerRead.load() && !m_ThreadRead.load()) Read();
}

// The loop every answer helper shares: look at the ring (pumping it first while no library thread
// reads), and wait for the next store until the deadline expires.
template <class Found>
int HWInterface::WaitUntil(const TCExactTimeDiff &deadline, Found found) {
  for (;;) {
    PumpIfIdle();
    if (found()) return ERR_NOERROR;
    if (deadline.IsExpired()) return ERR_TIMEOUT_READING_FROM_SENSOR;
    WaitForData(m_Ring, deadline);
  }
}

int HWInterface::ReadData(uint8_t *dest, int length, int &read, const TCExactTimeDiff &deadline) {
  read = 0;
  Trace(LOGLEVEL_TRACE, "HWInterface::ReadData, Enter",
        "this= 0x%08lx, data= 0x%08lx, len= %d, read= 0x%08lx, timeout= (%.3f, rest %.3f)",
        reinterpret_cast<unsigned long>(this), reinterpret_cast<unsigned long>(dest), length,
        reinterpret_cast<unsigned long>(&read), deadline.GetTimeout(), deadline.RemainingMs());
  if (length <= 0) return ERR_NOERROR;
  return WaitUntil(deadline, [&] {
    read += m_Ring.Read(dest ? dest + read : nullptr, length - read);
    return read >= length;
  });
}

int HWInterface::PeekData(uint8_t *dest, int length, int offset, const TCExactTimeDiff &deadline) {
  return WaitUntil(deadline, [&] {
    if (offset < 0 || m_Ring.Used() < offset + length) return false;
    m_Ring.Peek(dest, length, offset);
    return true;
  });
}

int HWInterface::WaitForPattern(const uint8_t *pattern, int length, bool discard,
                                const TCExactTimeDiff &deadline, int *offset) {
  return WaitUntil(deadline, [&] {
    const int at = m_Ring.Find(pattern, length, 0);
    if (at < 0) return false;
    if (offset) *offset = at;
    if (discard) m_Ring.Read(nullptr, at);
    return true;
  });
}

int HWInterface::WaitForAnyPattern(const TCString *patterns, int count, int &which, int &behind,
                                   const TCExactTimeDiff &deadline) {
  return WaitUntil(deadline, [&] {
    int best = -1;
    int bestAt = 0;
    for (int i = 0; i < count; ++i) {
      const TCString &p = patterns[i];
      const int at = m_Ring.Find(reinterpret_cast<const uint8_t *>(p.data()), static_cast<int>(p.size()), 0);
      if (at >= 0 && (best < 0 || at < bestAt)) {
        best = i;
        bestAt = at;
      }
    }
    if (best < 0) return false;
    which = best;
    behind = bestAt + static_cast<int>(patterns[best].size());
    return true;
  });
}

// ---------------------------------------------------------------------------------------------------

void HWInterface::SetLog(TCLogFile *log) {
  m_Log = log;
  if (log) {
    log->RegisterTypeName(LOGTYPE_MIDDLE, "Middle type");
    log->RegisterTypeName(LOGTYPE_LOW, "Low type");
  }
  m_Error.SetLog(log);
}

void HWInterface::HandReceived(const uint8_t *data, int length) {
  if (!data || length <= 0) return;
  if (m_Owner) {
    m_Owner->OnInterfaceData(*this, data, length);
  } else {
    m_Ring.Store(data, length);
  }
}

int HWInterface::WriteChunk(const uint8_t *, int) {
  return m_Error.Error_SetText(ERR_FUNCTION_NOT_SUPPORTED, "HWInterface::SendCmdToSensor (BYTE *sBuf, int sLen)");
}

void HWInterface::PacketPause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int HWInterface::SendChunked(const uint8_t *data, int length) {
  const int chunkSize = std::max(1, m_MaxPacketSize);
  for (int done = 0; done < length;) {
    const int n = std::min(chunkSize, length - done);
    if (const int rc = WriteChunk(data + done, n); rc != 0) return rc;
    done += n;
    if (m_PacketDelay > 0) PacketPause(m_PacketDelay);
  }
  return ERR_NOERROR;
}

void HWInterface::Trace(uint32_t level, const char *context, const char *format, ...) {
  if (!m_Log || !m_Log->Passes(LOGTYPE_LOW, level)) return;
  va_list args;
  va_start(args, format);
  m_Log->WriteV(LOGTYPE_LOW, level, context, format, args);
  va_end(args);
}

void HWInterface::TraceDump(uint32_t level, const char *context, const char *tag, int length,
                            const void *bytes) {
  if (m_Log) m_Log->Dump(LOGTYPE_LOW, level, context, tag, length, bytes);
}

void HWInterface::ThreadStepEntry(void *self, int state) { static_cast<HWInterface *>(self)->ThreadStep(state); }

}  // namespace tavolix

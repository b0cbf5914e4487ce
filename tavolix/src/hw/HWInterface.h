#pragma once
// HWInterface: the abstract hardware connection a sensor talks through. The sensor creates one of the
// kinds (HWRS232, HWTCPIP, HWUSBIO, HWDriverX_USB, HWKartoA, HWKartoB), makes itself the owner, gives
// it its log, then calls Open(params) and ApplyParams(params); commands go out with
// SendCmdToSensor(params) (the bytes of "SP_CmdStr"); received bytes arrive on a library thread (timer,
// socket or USB read thread) and are handed to the owner's OnInterfaceData, which stores them into
// Ring() (without an owner, the interface stores them into its ring itself). Close() ends it all.
//
//   auto hw = std::make_unique<HWRS232>();
//   hw->SetOwner(this); hw->SetLog(&m_Log);
//   if (int rc = hw->Open(params); rc != 0) return m_Error.CopyFrom(hw->Error());
//   if (int rc = hw->ApplyParams(params); rc != 0) ...
//
// Every failure is set in Error() (an ErrorMsg) and returned as the library's error code. The answer
// helpers (ReadData, PeekData, WaitForPattern, WaitForAnyPattern) only return -8 on expiry and leave the
// error text to the caller, which knows whether a missing answer is an error.
//
// Threads and locks: Read() runs on the timer thread (serial line, cards), the socket thread (network)
// or the interface's own read thread (USB); everything else runs on the caller's thread. The interface
// lock (Lock()) makes Read and ApplyParams exclusive; the ring's own locks separate the writer from the
// readers. Order: interface lock, then ring locks. An interface never holds its lock while it removes
// its timer callback or its socket.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "params/ParamExchange.h"
#include "support/ErrorMsg.h"
#include "support/RingBuffer.h"
#include "support/TCExactTimeDiff.h"
#include "support/TCLogFile.h"
#include "support/TCString.h"
#include "support/TCThread.h"

namespace tavolix {

class HWInterface;

// What an interface needs from the sensor that owns it. The sensor stores the chunk into its data
// interface's ring (and does its own bookkeeping); called on the reading thread.
class HWOwner {
 public:
  virtual void OnInterfaceData(HWInterface &from, const uint8_t *data, int length) = 0;
  // The sensor's model name (for interfaces that accept only certain families); "" when unknown.
  virtual TCString OwnerModelName() const { return TCString(); }

 protected:
  ~HWOwner() = default;
};

class HWInterface {
 public:
  HWInterface();
  // A kind's destructor closes it; the base destructor only stops a thread still running.
  virtual ~HWInterface();
  HWInterface(const HWInterface &) = delete;
  HWInterface &operator=(const HWInterface &) = delete;

  // --- virtual operations, in their fixed order ---
  // One pass of the interface's own read thread (state as TCThread passes it).
  virtual void ThreadStep(int state);
  virtual bool IsOpen() const;
  // Before a command is sent: clears the ring when the flag IP_ClearRingBuffer (default true) is set.
  virtual int PrepareSending(ParamExchange &params);
  virtual int InterfaceHook(ParamExchange &params);
  virtual void SetReadMode(bool timer, bool thread);
  virtual int ClearBuffers(bool purge);
  virtual int CheckHWError();
  // Moves what the device holds into the ring (through the owner). Base: nothing.
  virtual int Read();
  // Base part, called by every kind after it opened its device: read modes from CP_TimerActive and
  // CP_ThreadActive (default true), the ring sized by IP_RingBufferSize (required, 512..10485760).
  virtual int Open(ParamExchange &params);
  virtual bool ParamsChanged(const ParamExchange &params) const;
  // Base part, called at the end of every kind's own: IP_MaxPacketSize, IP_PacketDelay,
  // IP_TimerResolution are taken over, then the values in use reported as IO_MaxPacketSize,
  // IO_PacketDelay, IO_TimerResolution.
  virtual int ApplyParams(ParamExchange &params);
  virtual int Close();
  virtual int SendCmdToSensor(ParamExchange &params);
  virtual int ReadAnswerFromSensor(TCString &answer, int answerLen, int answerTimeout);
  virtual int ReadAnswerDone(ParamExchange &params);
  virtual int GetBaudrate() const;

  // --- answer helpers on the ring (for the families' ReadAnswer) ---
  // Consumes exactly length bytes into dest (discards them when dest is null); read counts what was
  // consumed so far. 0, or -8 when the deadline expires first.
  int ReadData(uint8_t *dest, int length, int &read, const TCExactTimeDiff &deadline);
  // Copies length bytes at offset once they are all present, without consuming. 0 or -8.
  int PeekData(uint8_t *dest, int length, int offset, const TCExactTimeDiff &deadline);
  // Waits until the pattern appears; offset receives its position (before discarding). With discard,
  // everything before the pattern is consumed (the pattern stays). 0 or -8.
  int WaitForPattern(const uint8_t *pattern, int length, bool discard, const TCExactTimeDiff &deadline,
                     int *offset = nullptr);
  // Waits until any of the patterns appears; which receives its index (the earliest occurrence wins)
  // and behind the offset just behind it. 0 or -8.
  int WaitForAnyPattern(const TCString *patterns, int count, int &which, int &behind,
                        const TCExactTimeDiff &deadline);

  // Resizes the ring (its contents dropped); a failure is set into errors: -19 when the memory is
  // missing, -18 for a size the ring refuses.
  int ResizeRing(int size, ErrorMsg &errors);

  // --- owner, log, state ---
  void SetOwner(HWOwner *owner) { m_Owner = owner; }
  HWOwner *GetOwner() const { return m_Owner; }
  // The owner's log: registers "Middle type" and "Low type" there and gives it to Error().
  void SetLog(TCLogFile *log);
  TCLogFile *GetLog() const { return m_Log; }
  ErrorMsg &Error() { return m_Error; }
  RingBuffer &Ring() { return m_Ring; }
  std::recursive_mutex &Lock() { return m_Lock; }
  bool TimerReading() const { return m_TimerRead.load(); }
  bool ThreadReading() const { return m_ThreadRead.load(); }
  int GetMaxPacketSize() const { return m_MaxPacketSize; }
  int GetPacketDelay() const { return m_PacketDelay; }
  int GetTimerResolution() const { return m_TimerResolution; }

 protected:
  // Hands a received chunk to the owner, or stores it into the ring when there is none.
  void HandReceived(const uint8_t *data, int length);
  // Writes bytes in chunks of at most m_MaxPacketSize, pausing m_PacketDelay ms after each chunk.
  // WriteChunk does the writing of one chunk (0 or an error code it has set).
  int SendChunked(const uint8_t *data, int length);
  virtual int WriteChunk(const uint8_t *data, int length);
  virtual void PacketPause(int ms);

  void Trace(uint32_t level, const char *context, const char *format, ...)
      __attribute__((format(printf, 4, 5)));
  void TraceDump(uint32_t level, const char *context, const char *tag, int length, const void *bytes);

  static void ThreadStepEntry(void *self, int state);

  std::atomic<bool> m_Open{false};
  std::atomic<bool> m_TimerRead{true};
  std::atomic<bool> m_ThreadRead{true};
  TCThread m_Thread;
  HWOwner *m_Owner = nullptr;
  ErrorMsg m_Error;
  RingBuffer m_Ring;
  int32_t m_MaxPacketSize = 2147483647;
  int32_t m_PacketDelay = 0;
  int32_t m_TimerResolution = -1;
  std::recursive_mutex m_Lock;
  TCLogFile *m_Log = nullptr;

 private:
  // Drives Read() from the caller's thread while no library thread reads.
  void PumpIfIdle();
  template <class Found>
  int WaitUntil(const TCExactTimeDiff &deadline, Found found);
};

}  // namespace tavolix

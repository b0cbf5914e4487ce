#pragma once
// KqSensor: the abstract base of every sensor, controller and card class. It owns the hardware
// interface objects, the instance's error store and log file and the settings all families share,
// implements the generic open, close and command sequences and the measured-data path, and leaves the
// device-specific parts (allowed interfaces, command spelling, answers, frame layout and scaling) to
// the virtual operations below, which the families override.
//
// Threads: every operation runs under the instance's entry lock (one caller at a time), except
// OnInterfaceData and what it calls (ProcessReadDataToRingBuffer, OnDataReceived), which the reading
// thread of an interface (timer, socket or USB read thread) runs for every received chunk. What both
// sides touch is atomic (flags, the data timer, the event settings, m_FirstData) or guarded by the
// ring's locks (the bytes) or m_EventLock (the data-available eventfd).
// While a data-available event is registered, the reading thread also counts frames, so a family's
// GetFrameLength, GetValuesPerFrame and CheckFrameStart must only read settings that are atomic or
// fixed while the sensor is open.
#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <mutex>
#include <string>

#include "hw/HWInterface.h"
#include "params/ParamExchange.h"
#include "sensor/DataTimer.h"
#include "support/ErrorMsg.h"
#include "support/RingBuffer.h"
#include "support/TCLogFile.h"

namespace tavolix {

// Interface kinds chosen by IP_Interface.
enum InterfaceKind : int32_t {
  kInterfaceNone = 0,
  kInterfaceRS232 = 1,
  kInterfaceKartoA = 2,
  kInterfaceTCPIP = 3,
  kInterfaceDriverX_USB = 4,
  kInterfaceUSBIO = 5,
  kInterfaceKartoB = 6,
};

class KqSensor : public HWOwner {
 public:
  KqSensor();
  KqSensor(const KqSensor &) = delete;
  KqSensor &operator=(const KqSensor &) = delete;

  // --- virtual operations, in their order ---
  virtual void OnDataReceived(const uint8_t *data, int length);
  virtual bool IsInterfaceSupported() = 0;
  virtual const char *GetSensorName() const = 0;
  virtual int GetInterfaceCount() { return 1; }
  virtual HWInterface *CmdHWDev() { return m_Interface[0].load(std::memory_order_acquire); }
  virtual HWInterface *DataHWDev() { return m_Interface[0].load(std::memory_order_acquire); }
  virtual void SetDefaultParams(ParamExchange &, HWInterface *) {}
  virtual bool IsDataOn() { return m_DataOn.load() && GetValuesPerFrame() > 0; }
  virtual double GetSamplerate() { return m_Samplerate; }
  virtual double UpdateDatarate() { return m_Datarate = m_Samplerate; }
  virtual void ProcessReadDataToRingBuffer(const uint8_t *data, int length);
  virtual bool FamilyHook() { return false; }
  virtual int32_t GetErrorValue(int32_t) { return -9999; }
  virtual double GetErrorScaled(int32_t) { return 0.0; }
  virtual double Scale(int32_t raw, int, int) { return static_cast<double>(raw); }
  virtual bool CheckFrameStart(const uint8_t *, int, int &) { return false; }
  virtual int32_t GetRawValue(const uint8_t *, int &, int &) { return 0; }
  virtual int GetFrameLength() { return 0; }
  virtual int GetValuesPerFrame() { return 1; }
  virtual int GetFrameHeaderLength() { return 0; }
  virtual int GetFrameTrailerLength() { return 0; }
  virtual int CheckInternalCommand(const std::string &command, ParamExchange &params);
  virtual int BuildCommand(ParamExchange &params, std::string &commandText) = 0;
  virtual int PrepareSending(ParamExchange &params);
  virtual int SendDone(ParamExchange &, int sendResult) { return sendResult; }
  virtual int OnReadAnswerError(ParamExchange &params, int code, const std::string &message);
  virtual int ReadAnswer(ParamExchange &params) = 0;
  virtual int InterpretAnswer(ParamExchange &) { return 0; }
  virtual int CheckHWError(bool flag);
  virtual int ApplyParams(ParamExchange &params);
  virtual ~KqSensor();
  virtual int Open(ParamExchange &params);

  // --- operations of the exported interface ---
  int SetLogfile(ParamExchange &params);
  int Close();
  int SensorCommand(ParamExchange &params);
  int DataAvail(int32_t &avail);
  int TransferData(int32_t *rawData, double *scaledData, int32_t maxValues, int32_t &read);
  int Poll(int32_t *rawData, double *scaledData, int32_t maxValues);
  // The pending error's code and text (at most maxLen-1 bytes); consume clears it, otherwise it stays.
  int GetError(char *buffer, uint32_t maxLen, bool consume = true);
  // Called when an exported call ends: its errors stay for GetError but no longer count as the
  // outcome of the next call (ErrorMsg::Settle).
  void SettleErrors();

  // --- measured-data path ---
  // Number of complete frames waiting in the data ring (at most limit); start receives the offset of
  // the first one, end (when given) the offset just past the last one counted. Every frame is found
  // by its own frame start (CheckFrameStart), so garbage between frames does not shift the ones after
  // it. Call with the ring's reader lock held. Discards garbage before the first frame (silently
  // while m_FirstData says sync losses are not reported yet).
  int CalcFrames(int &start, int limit = INT_MAX, int *end = nullptr);
  // Converts frames from bytes into the caller's arrays; returns the bytes skipped by frame search.
  int ConvertData(const uint8_t *bytes, int length, int32_t *rawData, double *scaledData, int32_t maxValues,
                  int32_t &read);
  // Applies the data timeout (-8 when more than the allowed gap passed without data).
  void CheckTimeout();
  int RegisterDataAvailEvent(ParamExchange *params);
  void ProcessDataAvailEvent();
  int ClearBuffers(bool purge);
  int CtrlDAQ(bool on);
  int ClearData(bool allDevices);

  // HWOwner: a chunk received by one of the interfaces (on the reading thread, or on a caller's
  // thread that reads for it). Nothing thrown here may leave: on a library thread it would end the
  // process.
  void OnInterfaceData(HWInterface &, const uint8_t *data, int length) override;
  TCString OwnerModelName() const override { return GetSensorName(); }

  TCLogFile &Log() { return m_Log; }

  // The clock of the data timeout and of the command deadline; tests use a fake one.
  void SetClockForTest(ClockFn clock) { m_Clock.store(clock); }

  // The frame the last Poll started at, as a stream position of the data ring (RingBuffer::Removed):
  // the next Poll continues the frame search from there instead of from the oldest byte, as long as
  // the ring still holds it and enough frames follow it. Entry lock and reader lock held.
  struct PollAnchor {
    bool valid = false;
    uint64_t position = 0;
  };

  // IA_DataAvailEvent when no event exists.
  static constexpr uint32_t kNoDataAvailEvent = 0xFFFFFFFFu;

  // Longest time SensorCommand keeps reading answers that belong to other commands, beyond the
  // answer timeout, before it gives up with -21.
  static constexpr int kAnswerRetryMarginMs = 1000;

 protected:
  // What a family's Scale returns for a raw value that the sensor uses as an error code, by
  // m_ScaleErrorValues: 1 GetErrorScaled(raw), 2 the constant -1.0, 3 GetErrorValue(raw).
  double ScaleErrorValue(int32_t raw);
  // Whether at least `values` values are waiting, without changing the ring or any counter: the
  // reading thread's view. The search stops there, so a large ring costs no more than the trigger.
  bool ValuesAvailable(int32_t values);
  // Frames found in the ring between the offsets from and used: the first `skipFrames` are passed
  // over, then up to `limit` are counted. first is the offset of the first one counted and end the
  // offset just past the last one; without a frame both are where the search stopped, which is where
  // a frame may still begin once more bytes arrive. Reader lock held.
  struct FrameSpan {
    int first;
    int frames;
    int end;
  };
  FrameSpan ScanFrames(RingBuffer &ring, int from, int used, int skipFrames, int limit);
  int64_t NowNs() const { return m_Clock.load()(); }
  // Adds lost bytes to m_Overflow or m_SyncLost. A caller that never fetches the error lets them grow
  // for as long as the sensor sends, so they stop at the largest count instead of wrapping.
  static void AddLoss(int32_t &counter, int64_t bytes) {
    counter = static_cast<int32_t>(std::clamp<int64_t>(counter + bytes, 0, INT32_MAX));
  }

  int32_t m_InterfaceKind = kInterfaceNone;
  // Owning; atomic because the reading thread reads them while a caller opens or closes.
  std::atomic<HWInterface *> m_Interface[2] = {nullptr, nullptr};
  ErrorMsg m_Error;
  int32_t m_SyncLost = 0;
  int32_t m_Overflow = 0;
  int32_t m_ScaleErrorValues = 1;
  std::atomic<int32_t> m_FirstData{0};
  std::atomic<int32_t> m_EventOnAvailableValues{-1};
  TCLogFile m_Log;
  double m_Range = 0.0;
  double m_Samplerate = 0.0;
  double m_Datarate = 0.0;
  std::atomic<double> m_EventOnBufferFillsize{1.0};
  std::atomic<bool> m_Ascii{false};  // read by frame tests on the reading thread
  std::atomic<bool> m_DataOn{false};
  std::atomic<bool> m_InCommand{false};
  bool m_CheckOverflow = true;
  std::atomic<bool> m_SettingsChanged{false};
  std::atomic<ClockFn> m_Clock{&SteadyNowNs};
  DataTimer m_DataTimer{m_Clock};
  // The data-available event: an eventfd, -1 when none. Guarded by m_EventLock, which the timer
  // thread takes to signal it and the caller to create or close it.
  std::mutex m_EventLock;
  int m_DataAvailEvent = -1;
  // Guards the interface pointers against a clearing pass of another instance ("Clear_Buffers" for
  // all devices) while this instance opens or closes.
  std::mutex m_IfaceLock;
  bool m_Listed = false;
  PollAnchor m_PollAnchor;
};

// A new, closed interface object of the kind, or none when this build has no such kind.
HWInterface *CreateInterfaceOfKind(int32_t kind);

}  // namespace tavolix

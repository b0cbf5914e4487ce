// The measured-data path of KqSensor: bytes from the reading thread into the data ring, frame search,
// conversion, the three fetch operations, the data timeout, the data-available event and clearing.
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <exception>
#include <vector>

#include "data/DataBuffer.h"
#include "data/DeviceList.h"
#include "sensor/KqSensor.h"
#include "support/RingBuffer.h"
#include "support/TCString.h"

namespace tavolix {

namespace {
constexpr const char *kCalcFrames = "KqSensor::CalcFrames";
}  // namespace

void KqSensor::ProcessReadDataToRingBuffer(const uint8_t *data, int length) {
  HWInterface *dev = DataHWDev();
  if (dev == nullptr || dev->Ring().Capacity() < 1) {
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_WARNING, "KqSensor::ProcessReadDataToRingBuffer",
                "No ring buffer, %d bytes dropped", length);
    return;
  }
  // The ring takes the writer lock for each piece, and the reader lock as well when the piece
  // overwrites unread bytes; OnDataReceived runs for every piece under those locks.
  dev->Ring().Store(
      data, length,
      [](void *self, const uint8_t *piece, int n) { static_cast<KqSensor *>(self)->OnDataReceived(piece, n); }, this);
  ProcessDataAvailEvent();
}

void KqSensor::OnInterfaceData(HWInterface &, const uint8_t *data, int length) {
  try {
    try {
      ProcessReadDataToRingBuffer(data, length);
    } catch (const std::exception &e) {
      m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_CRITICAL, "KqSensor::OnInterfaceData", "%d bytes not processed: %s",
                  length, e.what());
    } catch (...) {
      m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_CRITICAL, "KqSensor::OnInterfaceData", "%d bytes not processed", length);
    }
  } catch (...) {
    // Not even the trace line could be written.
  }
}

KqSensor::FrameSpan KqSensor::ScanFrames(RingBuffer &ring, int from, int used, int skipFrames, int limit) {
  FrameSpan span{from, 0, from};
  const int L = GetFrameLength();
  if (L <= 0 || limit <= 0) return span;
  // The ring is looked at through a window of several frames; frames of ordinary size need no
  // allocation.
  uint8_t small[4096];
  std::vector<uint8_t> large;
  uint8_t *window = small;
  int size = static_cast<int>(sizeof small);
  if (2 * L > size) {
    large.resize(static_cast<std::size_t>(2 * L));
    window = large.data();
    size = 2 * L;
  }
  int pos = from;
  int passed = 0;  // frames passed over before counting starts
  while (pos <= used - L) {
    const int n = ring.Peek(window, std::min(size, used - pos), pos);
    int offset = 0;
    bool stalled = false;
    while (offset + L <= n) {
      int at = offset;
      const bool found = CheckFrameStart(window, n, at);
      if (!found) {
        stalled = at <= offset;
        offset = std::max(offset, at);
        break;
      }
      if (at < offset) {  // a frame test that went back would search for ever
        stalled = true;
        break;
      }
      if (at + L > n) {  // the frame runs past the window: look again from its start
        offset = at;
        break;
      }
      if (passed < skipFrames) {
        ++passed;
      } else {
        if (span.frames == 0) span.first = pos + at;
        ++span.frames;
        span.end = pos + at + L;
        if (span.frames == limit) return span;
      }
      offset = at + L;  // the next frame can start right after this one, whatever lies in between
    }
    if (stalled && offset == 0) {
      m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_CRITICAL, kCalcFrames,
                  "CheckFrameStart failed and index was not increased, can occur if framesize is not set correct");
      break;
    }
    pos += offset;
  }
  if (span.frames == 0) span.first = span.end = pos;
  return span;
}

int KqSensor::CalcFrames(int &start, int limit, int *end) {
  start = 0;
  if (end) *end = 0;
  HWInterface *dev = DataHWDev();
  const int L = GetFrameLength();
  if (dev == nullptr || L <= 0) return 0;
  RingBuffer &ring = dev->Ring();
  bool report = true;
  const int first = m_FirstData.load();
  if (first > 0) {
    const int discarded = ring.Read(nullptr, first);
    m_FirstData.store(first - discarded);
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, kCalcFrames, "m_FirstData= %d, overread %d bytes", first, discarded);
    report = false;
  } else if (first < 0) {
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, kCalcFrames, "m_FirstData<0, do not tell sync errors");
    report = false;
  }
  FrameSpan span = ScanFrames(ring, 0, ring.Used(), 0, limit);
  start = span.first;
  if (start != 0) {
    if (!report) {
      m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_TRACE, kCalcFrames, "Sync lost (discard %d bytes)", start);
      const int discarded = ring.Read(nullptr, start);
      start -= discarded;
      span.end -= discarded;
    } else {
      m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_WARNING, kCalcFrames, "Sync lost (%d bytes)", start);
    }
  }
  if (end) *end = span.end;
  return span.frames;
}

bool KqSensor::ValuesAvailable(int32_t values) {
  if (values <= 0) return true;
  const int V = GetValuesPerFrame();
  HWInterface *dev = DataHWDev();
  if (dev == nullptr || V < 1) return false;
  RingBuffer &ring = dev->Ring();
  std::lock_guard<std::recursive_mutex> reader(ring.ReaderLock());
  const int used = ring.Used();
  const int skip = std::clamp(m_FirstData.load(), 0, used);
  const int frames = static_cast<int>((int64_t{values} + V - 1) / V);
  return ScanFrames(ring, skip, used, 0, frames).frames >= frames;
}

int KqSensor::ConvertData(const uint8_t *bytes, int length, int32_t *rawData, double *scaledData, int32_t maxValues,
                          int32_t &read) {
  read = 0;
  if (bytes == nullptr || length <= 0 || maxValues < 1) return 0;
  const int L = GetFrameLength();
  const int H = GetFrameHeaderLength();
  const int V = GetValuesPerFrame();
  if (L <= 0) return 0;
  int pos = 0;
  int32_t index = 0;
  int skipped = 0;
  while (pos + L <= length && index < maxValues) {
    int frame = pos;
    if (!CheckFrameStart(bytes, length, frame) || frame < pos) break;
    if (frame + L > length) break;  // the family's value readers may rely on a whole frame
    if (frame > pos) {
      skipped += frame - pos;
      m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_WARNING, "KqSensor::ConvertData", "Sync lost (%d to %d= %d bytes", pos,
                  frame, frame - pos);
    }
    int at = frame + H;
    for (int v = 0; v < V && index < maxValues; ++v) {
      int extra = 0;
      const int32_t raw = GetRawValue(bytes, at, extra);
      if (rawData) rawData[index] = raw;
      if (scaledData) scaledData[index] = Scale(raw, v, extra);
      ++index;
    }
    // The frame search of ScanFrames steps by the frame length; so does this one, so that both find
    // the same frames.
    pos = frame + L;
  }
  read = index;
  return m_FirstData.load() < 0 ? 0 : skipped;
}

double KqSensor::ScaleErrorValue(int32_t raw) {
  switch (m_ScaleErrorValues) {
    case 2:
      return -1.0;
    case 3:
      return static_cast<double>(GetErrorValue(raw));
    default:
      return GetErrorScaled(raw);
  }
}

int KqSensor::DataAvail(int32_t &avail) {
  avail = 0;
  HWInterface *dev = DataHWDev();
  if (dev == nullptr) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function KqSensor::DataAvail");
  dev->Read();
  {
    RingBuffer &ring = dev->Ring();
    std::lock_guard<std::recursive_mutex> reader(ring.ReaderLock());
    AddLoss(m_Overflow, ring.TakeLost());
    int start = 0;
    avail = GetValuesPerFrame() * CalcFrames(start);
  }
  CheckTimeout();
  return ERR_NOERROR;
}

int KqSensor::TransferData(int32_t *rawData, double *scaledData, int32_t maxValues, int32_t &read) {
  read = 0;
  HWInterface *dev = DataHWDev();
  if (dev == nullptr) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function KqSensor::TransferData");
  const int V = GetValuesPerFrame();
  if (V < 1)
    return m_Error.Error_SetText(ERR_NO_SENSORDATA_AVAILABLE,
                                 "At function TransferData, no values per data frame specified in driver!");
  if (rawData == nullptr && scaledData == nullptr) return dev->ClearBuffers(true);
  if (maxValues < 1) return m_Error.Error_SetText(ERR_WRONG_PARAMETER, "At function TransferData, maxValues < 1");
  dev->Read();
  RingBuffer &ring = dev->Ring();
  std::unique_lock<std::recursive_mutex> reader(ring.ReaderLock());
  // The oldest complete frames, each found by its own frame start: garbage between two frames costs
  // only the garbage, and the bytes skipped are counted exactly (before the first frame here, between
  // frames by ConvertData).
  int start = 0;
  int end = 0;
  CalcFrames(start, maxValues / V, &end);
  AddLoss(m_SyncLost, start);
  ring.Read(nullptr, start);
  const int bytes = end - start;
  DataBuffer::Lease lease(DataBuffer::Instance(), static_cast<std::size_t>(std::max(bytes, 1)));
  const int got = ring.Read(lease.Data(), bytes);
  AddLoss(m_Overflow, ring.TakeLost());
  reader.unlock();
  AddLoss(m_SyncLost, ConvertData(lease.Data(), got, rawData, scaledData, maxValues, read));
  if (read > 0 && m_FirstData.load() < 0) m_FirstData.store(0);
  return ERR_NOERROR;
}

int KqSensor::Poll(int32_t *rawData, double *scaledData, int32_t maxValues) {
  HWInterface *dev = DataHWDev();
  if (dev == nullptr) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function KqSensor::Poll");
  const int V = GetValuesPerFrame();
  // Without values per frame there is nothing to count frames by (and nothing to divide by).
  if (V < 1)
    return m_Error.Error_SetText(ERR_NO_SENSORDATA_AVAILABLE,
                                 "At function Poll, no values per data frame specified in driver!");
  if (maxValues < 1) return m_Error.Error_SetText(ERR_WRONG_PARAMETER, "At function Poll, maxValues < 1");
  const int64_t needed = (static_cast<int64_t>(maxValues) + V - 1) / V;
  dev->Read();
  RingBuffer &ring = dev->Ring();
  std::unique_lock<std::recursive_mutex> reader(ring.ReaderLock());
  // A caller that only polls never empties the ring and relies on overwriting: what was overwritten
  // must reach its GetError as well, whether this Poll finds enough frames or not.
  AddLoss(m_Overflow, ring.TakeLost());
  // The newest complete frames: pass over the older ones frame by frame, so that garbage anywhere in
  // the ring costs no more than the frames it hit. A caller that polls again and again (and never
  // empties the ring) would have the whole ring searched every time; the search starts at the frame
  // the last Poll started at instead, while the ring still holds it and enough frames follow.
  FrameSpan newest{0, 0, 0};
  const PollAnchor &anchor = m_PollAnchor;
  if (anchor.valid && anchor.position >= ring.Removed() &&
      anchor.position - ring.Removed() < static_cast<uint64_t>(ring.Used())) {
    const int from = static_cast<int>(anchor.position - ring.Removed());
    const int used = ring.Used();
    const int after = ScanFrames(ring, from, used, 0, INT_MAX).frames;
    if (after >= needed)
      newest = ScanFrames(ring, from, used, after - static_cast<int>(needed), static_cast<int>(needed));
  }
  if (newest.frames < needed) {
    int start = 0;
    const int frames = CalcFrames(start);
    if (frames < needed) {
      reader.unlock();
      return m_Error.Error_SetTextF(ERR_NO_SENSORDATA_AVAILABLE, "At function Poll (%d), available: %d", maxValues,
                                    V * frames);
    }
    newest = ScanFrames(ring, start, ring.Used(), frames - static_cast<int>(needed), static_cast<int>(needed));
  }
  m_PollAnchor = PollAnchor{true, ring.Removed() + static_cast<uint64_t>(newest.first)};
  const int bytes = newest.end - newest.first;
  DataBuffer::Lease lease(DataBuffer::Instance(), static_cast<std::size_t>(std::max(bytes, 1)));
  ring.Peek(lease.Data(), bytes, newest.first);
  reader.unlock();
  int32_t read = 0;
  ConvertData(lease.Data(), bytes, rawData, scaledData, maxValues, read);
  if (read < maxValues)
    return m_Error.Error_SetTextF(ERR_NO_SENSORDATA_AVAILABLE, "At function Poll (%d), converted: %d", maxValues, read);
  return ERR_NOERROR;
}

void KqSensor::CheckTimeout() {
  const bool dataOn = IsDataOn();
  if (!dataOn || !(m_Datarate > 0.0)) {
    m_DataTimer.Stop();
    return;
  }
  if (!m_DataTimer.IsRunning()) m_DataTimer.Start();
  const double gap = std::max(3000.0 / m_Datarate, 1000.0);  // the time of three frames, at least 1 s
  const double elapsed = m_DataTimer.ElapsedMs();
  if (elapsed > gap) {
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_WARNING, "KqSensor::CheckTimeout",
                "Timeout occured, CheckDataOn= %s, m_Datarate= %.3f, (%.3f > %.3f)", dataOn ? "true" : "false",
                m_Datarate, elapsed, gap);
    m_Error.Error_SetText(ERR_TIMEOUT_READING_FROM_SENSOR, "Not enough data frames received from sensor");
    m_DataTimer.Stop();
  }
}

int KqSensor::RegisterDataAvailEvent(ParamExchange *params) {
  const int32_t count = params ? params->GetIntDefault("IP_EventOnAvailableValues", -1, -1, INT_MAX, &m_Error) : -1;
  const double fill = params ? params->GetDoubleDefault("IP_EventOnBufferFillsize", 1.0, 0.0, 1.0, &m_Error) : 1.0;
  m_EventOnAvailableValues.store(count);
  m_EventOnBufferFillsize.store(fill);
  const bool active = count != -1 || fill < 1.0;
  std::lock_guard<std::mutex> lock(m_EventLock);
  if (active && m_DataAvailEvent < 0) {
    m_DataAvailEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_DataAvailEvent < 0)
      m_Error.Error_SetSysText(ERR_APPLYING_PARAMS, "RegisterDataAvailEvent, CreateEvent:", errno);
  } else if (!active && m_DataAvailEvent >= 0) {
    const int fd = m_DataAvailEvent;
    m_DataAvailEvent = -1;
    if (close(fd) != 0) m_Error.Error_SetSysText(ERR_APPLYING_PARAMS, "RegisterDataAvailEvent, CloseHandle:", errno);
  }
  if (params)
    params->SetDWORD("IA_DataAvailEvent",
                     m_DataAvailEvent >= 0 ? static_cast<uint32_t>(m_DataAvailEvent) : kNoDataAvailEvent, true);
  return m_Error.GetCode();
}

void KqSensor::ProcessDataAvailEvent() {
  std::lock_guard<std::mutex> lock(m_EventLock);
  if (m_DataAvailEvent < 0) return;
  bool fire = false;
  const int32_t count = m_EventOnAvailableValues.load();
  if (count != -1 && ValuesAvailable(count)) fire = true;
  const double fill = m_EventOnBufferFillsize.load();
  if (!fire && fill < 1.0) {
    HWInterface *dev = DataHWDev();
    if (dev) {
      RingBuffer &ring = dev->Ring();
      std::lock_guard<std::recursive_mutex> reader(ring.ReaderLock());
      const int capacity = ring.Capacity();
      fire = capacity > 0 && ring.Used() >= fill * capacity;
    }
  }
  if (!fire) return;
  const uint64_t one = 1;
  if (write(m_DataAvailEvent, &one, sizeof one) != static_cast<ssize_t>(sizeof one))
    // Runs on the reading thread, which must not touch the caller's error store: trace only.
    m_Log.Write(LOGTYPE_MIDDLE, LOGLEVEL_WARNING, "KqSensor::ProcessDataAvailEvent",
                "ProcessDataAvailEvent, SetEvent: %s", std::strerror(errno));
}

int KqSensor::ClearBuffers(bool purge) {
  HWInterface *dev = DataHWDev();
  if (dev == nullptr) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function KqSensor::ClearBuffers");
  m_FirstData.store(-1);
  return dev->ClearBuffers(purge);
}

int KqSensor::CtrlDAQ(bool on) {
  HWInterface *dev = DataHWDev();
  if (dev == nullptr) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function KqSensor::CtrlDAQ");
  dev->SetReadMode(on, on);
  return ERR_NOERROR;
}

int KqSensor::ClearData(bool allDevices) {
  if (DataHWDev() == nullptr) return m_Error.Error_SetText(ERR_NOT_OPEN, "At function KqSensor::ClearData");
  if (!allDevices) return ClearBuffers(true);
  // The passes reach other instances without their entry locks; they touch only what is safe from
  // another thread: the published interface pointers (under the owner's m_IfaceLock, so the owner
  // cannot close an interface in the middle), the interfaces' own locked operations and m_FirstData.
  // No virtual call is made on another sensor: it may be in the middle of its destructor. All four
  // passes run under one hold of the list, so reading is never left switched off.
  const bool ok = DeviceList::Instance().WithAll([](auto &&each) {
    auto pass = [&](auto &&step) {
      each([&](KqSensor *s) {
        std::lock_guard<std::mutex> lock(s->m_IfaceLock);
        for (auto &slot : s->m_Interface)
          if (HWInterface *dev = slot.load(std::memory_order_acquire)) step(s, dev);
      });
    };
    pass([](KqSensor *, HWInterface *dev) { dev->SetReadMode(false, false); });
    pass([](KqSensor *s, HWInterface *dev) {
      s->m_FirstData.store(-1);
      dev->ClearBuffers(true);
    });
    pass([](KqSensor *, HWInterface *dev) { dev->ClearBuffers(false); });
    pass([](KqSensor *, HWInterface *dev) { dev->SetReadMode(true, true); });
  });
  if (!ok) return m_Error.Error_SetText(ERR_CLEARUNG_BUFFER, "");
  return m_Error.GetCode();
}

}  // namespace tavolix

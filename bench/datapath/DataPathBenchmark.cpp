// Speed of the measured-data path: bytes of three-byte frames go into the data ring as the reading
// thread stores them, and TransferData turns them into raw and scaled values (frame search, copy out
// of the ring, conversion). The reference is a plain copy of the same bytes into a ring-sized buffer
// and out again, measured in the same run. Prints values per second and the ratio for a clean stream,
// for a stream with a stray byte every 100 frames, and for Poll of the newest value from a full ring
// that keeps receiving (against a copy of the bytes received between two polls). Fails when a
// variant delivered other values than were sent.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "PtyPeer.h"
#include "TestFamily.h"
#include "devsim/Simulator.h"

namespace {

using tavolix::ParamExchange;
using tavolix::testing::PtyPeer;
using tavolix::testing::TestFamily;

constexpr int kFramesPerChunk = 1000;
constexpr int kChunks = 2000;
constexpr int kRounds = 5;  // the fastest round counts: the machine is shared
constexpr int kRing = 65536;

volatile int64_t g_Sink;

struct Best {
  double seconds = 1e300;
  void operator<<(double s) { seconds = std::min(seconds, s); }
};

template <class F>
double Time(F &&f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The stream of one chunk: raw values first, first + 1, ...; a stray byte after every `strayEvery`
// frames when that is above 0.
std::vector<uint8_t> Chunk(int first, int strayEvery) {
  std::vector<uint8_t> out;
  for (int i = 0; i < kFramesPerChunk; ++i) {
    const auto f = PtyPeer::Frame((first + i) & 0x3FFF);
    out.insert(out.end(), f.begin(), f.end());
    if (strayEvery > 0 && i % strayEvery == strayEvery - 1) out.push_back(0xC7);
  }
  return out;
}

class BenchSensor {
 public:
  BenchSensor() {
    ParamExchange p;
    p.SetString("IP_Interface", "RS232");
    p.SetString("IP_Port", m_Pty.SlavePath());
    p.SetInt("IP_RingBufferSize", kRing);
    p.SetInt("CP_TimerActive", 0);  // the bytes come from the benchmark, not from the line
    m_Ok = m_Sensor.Open(p) == 0;
    if (m_Ok) {
      // Sync losses are reported from the first transfer on, as in a running series.
      const auto f = PtyPeer::Frame(0);
      Store(f);
      int32_t raw = 0, read = 0;
      m_Sensor.TransferData(&raw, nullptr, 1, read);
    }
  }
  ~BenchSensor() { m_Sensor.Close(); }
  bool Ok() const { return m_Ok; }
  void Store(const std::vector<uint8_t> &bytes) {
    m_Sensor.OnInterfaceData(*m_Sensor.DataHWDev(), bytes.data(), static_cast<int>(bytes.size()));
  }
  TestFamily &Sensor() { return m_Sensor; }

 private:
  devsim::PtySimulator m_Pty;
  TestFamily m_Sensor;
  bool m_Ok = false;
};

// Sum of the raw values all chunks carry (the stray bytes go between frames and hit none).
int64_t ExpectedSum() {
  int64_t sum = 0;
  for (int c = 0; c < kChunks; ++c)
    for (int i = 0; i < kFramesPerChunk; ++i) sum += (c * kFramesPerChunk + i) & 0x3FFF;
  return sum;
}

bool TransferRow(const char *name, int strayEvery) {
  std::vector<std::vector<uint8_t>> chunks;
  for (int c = 0; c < kChunks; ++c) chunks.push_back(Chunk(c * kFramesPerChunk, strayEvery));
  BenchSensor s;
  if (!s.Ok()) {
    std::printf("%s: the sensor did not open\n", name);
    return false;
  }
  std::vector<int32_t> raw(kFramesPerChunk);
  std::vector<double> scaled(kFramesPerChunk);
  std::vector<uint8_t> ring(kRing), out(chunks[0].size());
  const int64_t expected = ExpectedSum();
  Best path, copy;
  bool same = true;
  for (int r = 0; r < kRounds; ++r) {
    int64_t sum = 0;
    double scaledSum = 0;
    path << Time([&] {
      for (const auto &chunk : chunks) {
        s.Store(chunk);
        int32_t read = 0;
        s.Sensor().TransferData(raw.data(), scaled.data(), kFramesPerChunk, read);
        for (int i = 0; i < read; ++i) sum += raw[static_cast<std::size_t>(i)];
        scaledSum += scaled[static_cast<std::size_t>(std::max(read - 1, 0))];
      }
    });
    same = same && sum == expected;
    int64_t copied = 0;
    copy << Time([&] {
      std::size_t at = 0;
      for (const auto &chunk : chunks) {
        if (at + chunk.size() > ring.size()) at = 0;
        std::memcpy(ring.data() + at, chunk.data(), chunk.size());
        std::memcpy(out.data(), ring.data() + at, chunk.size());
        at += chunk.size();
        copied += out[chunk.size() - 1];
      }
    });
    g_Sink = copied + static_cast<int64_t>(scaledSum);
  }
  const double values = double{kChunks} * kFramesPerChunk;
  std::printf("%-34s %8.2f M values/s   plain copy %9.2f M frames/s   ratio %6.1f%s\n", name,
              values / path.seconds / 1e6, values / copy.seconds / 1e6, path.seconds / copy.seconds,
              same ? "" : "   VALUES DIFFER");
  return same;
}

// A caller that only polls for the newest value while the sensor keeps sending into a full ring:
// each round stores a millisecond's worth of frames at 20 kHz (overwriting the oldest) and polls.
bool PollRow() {
  BenchSensor s;
  if (!s.Ok()) return false;
  const int frames = kRing / 3;
  std::vector<uint8_t> full;
  for (int i = 0; i < frames; ++i) {
    const auto f = PtyPeer::Frame(i & 0x3FFF);
    full.insert(full.end(), f.begin(), f.end());
  }
  s.Store(full);
  constexpr int kPolls = 20000;
  constexpr int kBurst = 20;
  Best path, copy;
  bool same = true;
  int next = frames;
  std::vector<uint8_t> burst(static_cast<std::size_t>(kBurst) * 3), out(burst.size());
  for (int r = 0; r < kRounds; ++r) {
    path << Time([&] {
      for (int i = 0; i < kPolls; ++i) {
        for (int k = 0; k < kBurst; ++k) {
          const auto f = PtyPeer::Frame((next + k) & 0x3FFF);
          std::copy(f.begin(), f.end(), burst.begin() + 3 * k);
        }
        next += kBurst;
        s.Store(burst);
        int32_t raw = -1;
        double scaled = 0;
        same = same && s.Sensor().Poll(&raw, &scaled, 1) == 0 && raw == ((next - 1) & 0x3FFF);
      }
    });
    copy << Time([&] {
      for (int i = 0; i < kPolls; ++i) {
        std::memcpy(out.data(), burst.data(), burst.size());
        g_Sink = out[static_cast<std::size_t>(i) % out.size()];
      }
    });
  }
  std::printf("%-34s %8.0f polls/s      plain copy of the burst %7.0f /s   ratio %6.1f%s\n",
              "Poll(1) after 20 frames, full ring", kPolls / path.seconds, kPolls / copy.seconds,
              path.seconds / copy.seconds, same ? "" : "   VALUES DIFFER");
  return same;
}

}  // namespace

int main() {
  std::printf("Data path: %d chunks of %d three-byte frames through a %d-byte ring, best of %d rounds\n", kChunks,
              kFramesPerChunk, kRing, kRounds);
  bool ok = TransferRow("TransferData, clean stream", 0);
  ok = TransferRow("TransferData, stray byte per 100", 100) && ok;
  ok = PollRow() && ok;
  return ok ? 0 : 1;
}

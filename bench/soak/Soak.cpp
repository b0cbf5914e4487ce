// Soak run of the data path (not part of CI): two sensor instances of the three-byte test family,
// each opened through the exported functions on its own pseudo-terminal at 691200 baud, while a
// device thread per line streams 3-byte frames at 20 kHz (a running counter). The caller's thread
// fetches with TransferData every 10 ms and checks that the counter runs on without a gap.
// Prints, per instance, the frames sent and received, the missing values, the lost (overflow) and
// sync-lost bytes that GetError reported, and the CPU time of the library's timer thread and of the
// caller's calls into the library.
//   tavolix_soak [seconds]      (30 by default)
#include <dirent.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PtyPeer.h"
#include "TestFamily.h"
#include "api/SensorFactory.h"
#include "devsim/Simulator.h"
#include "tavolix.h"

namespace {

using tavolix::testing::PtyPeer;
using tavolix::testing::TestFamily;

constexpr int kRate = 20000;       // frames per second
constexpr int kBaud = 691200;
constexpr long kWriteEveryNs = 1000000;  // the device writes what is due once a millisecond

double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU seconds of the process's threads with this name (the scheduler's nanosecond count).
double NamedThreadsCpuSeconds(const char *name) {
  double total = 0;
  DIR *dir = opendir("/proc/self/task");
  if (!dir) return -1;
  for (dirent *e = readdir(dir); e; e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    const std::string task = std::string("/proc/self/task/") + e->d_name;
    std::string comm;
    std::getline(std::ifstream(task + "/comm"), comm);
    if (comm != name) continue;
    unsigned long long ns = 0;
    std::ifstream(task + "/schedstat") >> ns;
    total += static_cast<double>(ns) * 1e-9;
  }
  closedir(dir);
  return total;
}

struct Line {
  devsim::PtySimulator device;
  int32_t handle = 0;
  std::atomic<int64_t> sent{0};
  int64_t received = 0;
  int64_t missing = 0;
  int64_t overflowBytes = 0;
  int64_t syncLostBytes = 0;
  int otherErrors = 0;
  int next = -1;  // the counter value expected next
  std::thread writer;
};

void Stream(Line &line, const std::atomic<bool> &stop) {
  timespec due{};
  clock_gettime(CLOCK_MONOTONIC, &due);
  const auto start = due;
  while (!stop.load()) {
    // As many frames as are due by now at the rate.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const double elapsed = static_cast<double>(now.tv_sec - start.tv_sec) + (now.tv_nsec - start.tv_nsec) * 1e-9;
    const int64_t dueFrames = static_cast<int64_t>(elapsed * kRate);
    const int64_t n = dueFrames - line.sent.load();
    if (n > 0) {
      const int64_t first = line.sent.load();
      std::vector<uint8_t> bytes;
      bytes.reserve(static_cast<std::size_t>(n) * 3);
      for (int64_t i = 0; i < n; ++i) {
        const auto f = PtyPeer::Frame(static_cast<int>((first + i) & 0x3FFF));
        bytes.insert(bytes.end(), f.begin(), f.end());
      }
      if (!line.device.Write(std::string(bytes.begin(), bytes.end()))) return;
      line.sent += n;
    }
    due.tv_nsec += kWriteEveryNs;
    if (due.tv_nsec >= 1000000000L) due.tv_sec += 1, due.tv_nsec -= 1000000000L;
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
  }
}

// Takes the pending error: the overflow and sync-lost byte counts of a -23, anything else counted.
void FetchError(Line &line) {
  char text[512];
  const int code = GetError(line.handle, text, sizeof text);
  if (code == 0) return;
  int overflow = 0, sync = 0;
  if (code == ERR_OVERFLOW &&
      std::sscanf(text, "-23 (ERR_OVERFLOW): Ringbuffer overflow: %d bytes, sync lost: %d bytes", &overflow, &sync) ==
          2) {
    line.overflowBytes += overflow;
    line.syncLostBytes += sync;
    return;
  }
  ++line.otherErrors;
  std::fprintf(stderr, "instance %d: %s\n", line.handle, text);
}

void Check(Line &line, const int32_t *raw, int n) {
  for (int i = 0; i < n; ++i) {
    if (line.next >= 0 && raw[i] != line.next) line.missing += (raw[i] - line.next) & 0x3FFF;
    line.next = (raw[i] + 1) & 0x3FFF;
  }
  line.received += n;
}

}  // namespace

int main(int argc, char **argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 30;
  tavolix::SetSensorCreatorForTest([](int32_t type) -> std::unique_ptr<tavolix::KqSensor> {
    return type == 1 ? std::make_unique<TestFamily>() : nullptr;
  });
  Line lines[2];
  for (Line &line : lines) {
    if (!line.device.Ok()) {
      std::fprintf(stderr, "no pseudo-terminal\n");
      return 1;
    }
    line.handle = CreateSensorInstance(1);
    SetParameterString(line.handle, "IP_Interface", "RS232");
    SetParameterString(line.handle, "IP_Port", line.device.SlavePath().c_str());
    SetParameterInt(line.handle, "IP_Baudrate", kBaud);
    SetParameterInt(line.handle, "IP_RingBufferSize", 65536);
    if (OpenSensor(line.handle) != 0) {
      char text[512];
      GetError(line.handle, text, sizeof text);
      std::fprintf(stderr, "OpenSensor: %s\n", text);
      return 1;
    }
    std::printf("instance %d on %s, line at %d baud\n", line.handle, line.device.SlavePath().c_str(),
                line.device.Baudrate());
  }

  std::atomic<bool> stop{false};
  for (Line &line : lines) line.writer = std::thread([&line, &stop] { Stream(line, stop); });
  std::vector<int32_t> raw(8192);
  std::vector<double> scaled(8192);
  double callerCpu = 0;
  auto fetchAll = [&] {
    for (Line &line : lines) {
      int32_t read = 0;
      const double before = ThreadCpuSeconds();
      const int rc = TransferData(line.handle, raw.data(), scaled.data(), static_cast<int32_t>(raw.size()), &read);
      callerCpu += ThreadCpuSeconds() - before;
      if (rc != 0) FetchError(line);
      Check(line, raw.data(), read);
    }
  };
  timespec due{};
  clock_gettime(CLOCK_MONOTONIC, &due);
  for (int tick = 0; tick < seconds * 100; ++tick) {
    due.tv_nsec += 10000000L;
    if (due.tv_nsec >= 1000000000L) due.tv_sec += 1, due.tv_nsec -= 1000000000L;
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr);
    fetchAll();
    if (tick % 100 == 99)
      for (Line &line : lines) FetchError(line);
  }
  stop = true;
  for (Line &line : lines) line.writer.join();
  // What is still on its way: the timer moves it within a few ticks.
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    fetchAll();
  }
  for (Line &line : lines) FetchError(line);
  const double timerCpu = NamedThreadsCpuSeconds("MDLTimer");

  bool ok = true;
  for (Line &line : lines) {
    const int64_t sent = line.sent.load();
    std::printf(
        "instance %d: %lld frames sent (%.0f per second), %lld received, %lld missing; lost %lld bytes, sync lost "
        "%lld bytes, %d other errors\n",
        line.handle, static_cast<long long>(sent), static_cast<double>(sent) / seconds,
        static_cast<long long>(line.received), static_cast<long long>(line.missing),
        static_cast<long long>(line.overflowBytes), static_cast<long long>(line.syncLostBytes), line.otherErrors);
    ok = ok && line.received == sent && line.missing == 0 && line.overflowBytes == 0 && line.syncLostBytes == 0 &&
         line.otherErrors == 0;
    CloseSensor(line.handle);
    ReleaseSensorInstance(line.handle);
  }
  std::printf("CPU over %d s: timer thread %.3f s (%.2f %%), caller's library calls %.3f s (%.2f %%)\n", seconds,
              timerCpu, 100.0 * timerCpu / seconds, callerCpu, 100.0 * callerCpu / seconds);
  std::printf("%s\n", ok ? "no loss, no sync loss" : "LOSS");
  return ok ? 0 : 1;
}

#pragma once
// The stopwatch of the data timeout. It is restarted by the reading thread with every received chunk
// and read by the caller's thread, so its state is atomic (the general stopwatch is not meant for
// two threads). The clock can be replaced for tests.
#include <atomic>
#include <chrono>
#include <cstdint>

namespace tavolix {

// Monotonic time in nanoseconds.
using ClockFn = int64_t (*)();

inline int64_t SteadyNowNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

class DataTimer {
 public:
  explicit DataTimer(const std::atomic<ClockFn> &clock) : m_Clock(clock) {}
  void Start() {
    m_Start.store(Now(), std::memory_order_relaxed);
    m_Running.store(true, std::memory_order_release);
  }
  void Stop() { m_Running.store(false, std::memory_order_release); }
  bool IsRunning() const { return m_Running.load(std::memory_order_acquire); }
  double ElapsedMs() const { return static_cast<double>(Now() - m_Start.load(std::memory_order_relaxed)) / 1e6; }

 private:
  int64_t Now() const { return m_Clock.load(std::memory_order_relaxed)(); }
  const std::atomic<ClockFn> &m_Clock;
  std::atomic<int64_t> m_Start{0};
  std::atomic<bool> m_Running{false};
};

}  // namespace tavolix

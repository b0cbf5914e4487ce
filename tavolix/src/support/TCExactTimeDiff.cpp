#include "support/TCExactTimeDiff.h"

#include <atomic>
#include <chrono>

namespace tavolix {

namespace {

int64_t SteadyNs() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

std::atomic<TCExactTimeDiff::ClockFn> g_Clock{nullptr};

struct Calibration {
  int64_t steadyNs;
  int64_t realNs;
  Calibration() {
    timespec rt{};
    steadyNs = SteadyNs();
    clock_gettime(CLOCK_REALTIME, &rt);
    realNs = static_cast<int64_t>(rt.tv_sec) * 1000000000 + rt.tv_nsec;
  }
};

}  // namespace

TCExactTimeDiff::TCExactTimeDiff(double timeoutMs) : m_StartNs(NowNs()), m_TimeoutMs(timeoutMs) {}

TCExactTimeDiff TCExactTimeDiff::FromDeadline(int64_t deadlineNs) {
  TCExactTimeDiff t(0.0);
  t.m_TimeoutMs = static_cast<double>(deadlineNs - t.m_StartNs) / 1e6;
  if (t.m_TimeoutMs < 0) t.m_TimeoutMs = 0;  // already past: expires at once, never "no timeout"
  return t;
}

void TCExactTimeDiff::Restart() {
  m_StartNs = NowNs();
  m_Running = true;
}

void TCExactTimeDiff::Restart(double timeoutMs) {
  m_TimeoutMs = timeoutMs;
  Restart();
}

void TCExactTimeDiff::Stop() { m_Running = false; }

double TCExactTimeDiff::ElapsedMs() const {
  if (!m_Running) return 0.0;
  return static_cast<double>(NowNs() - m_StartNs) / 1e6;
}

double TCExactTimeDiff::RemainingMs() const { return m_TimeoutMs - ElapsedMs(); }

bool TCExactTimeDiff::IsExpired() const { return m_TimeoutMs >= 0.0 && ElapsedMs() > m_TimeoutMs; }

void TCExactTimeDiff::SetClockForTest(ClockFn clock) { g_Clock.store(clock); }

int64_t TCExactTimeDiff::NowNs() {
  const ClockFn clock = g_Clock.load();
  return clock ? clock() : SteadyNs();
}

void TCExactTimeDiff::AbsoluteTime(timespec &ts) {
  static const Calibration cal;
  const int64_t ns = cal.realNs + (SteadyNs() - cal.steadyNs);
  ts.tv_sec = static_cast<time_t>(ns / 1000000000);
  ts.tv_nsec = static_cast<long>(ns % 1000000000);
}

}  // namespace tavolix

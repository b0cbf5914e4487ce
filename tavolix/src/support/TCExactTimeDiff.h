#pragma once
// TCExactTimeDiff: a stopwatch in milliseconds on the monotonic clock, with an optional timeout.
// Used for answer deadlines (HWInterface::ReadData and friends) and the sensor's data timeout.
//   TCExactTimeDiff deadline(timeoutMs);          // started now
//   while (!deadline.IsExpired()) { ... deadline.RemainingMs() ... }
// A negative timeout never expires. Tests replace the clock with SetClockForTest so that expiry can be
// checked without waiting; AbsoluteTime (for log time stamps) always follows the real clocks.
#include <cstdint>
#include <ctime>

namespace tavolix {

class TCExactTimeDiff {
 public:
  using ClockFn = int64_t (*)();  // monotonic nanoseconds

  explicit TCExactTimeDiff(double timeoutMs = -1.0);
  // A stopwatch started now that expires at the given NowNs() value.
  static TCExactTimeDiff FromDeadline(int64_t deadlineNs);

  // Starts again from now, keeping (or replacing) the timeout.
  void Restart();
  void Restart(double timeoutMs);
  // A stopped stopwatch is not running; Restart starts it again. Elapsed time of a stopped watch is 0.
  void Stop();
  bool IsRunning() const { return m_Running; }

  void SetTimeout(double timeoutMs) { m_TimeoutMs = timeoutMs; }
  double GetTimeout() const { return m_TimeoutMs; }

  double ElapsedMs() const;
  double RemainingMs() const;  // timeout - elapsed (may be negative)
  bool IsExpired() const;      // elapsed > timeout, never for a negative timeout

  // The clock behind every stopwatch; nullptr restores the steady clock.
  static void SetClockForTest(ClockFn clock);
  static int64_t NowNs();

  // Wall-clock time derived from the steady clock and one calibration at first use, so time stamps
  // of a log never step backwards with the system clock.
  static void AbsoluteTime(timespec &ts);

 private:
  int64_t m_StartNs;
  double m_TimeoutMs;
  bool m_Running = true;
};

}  // namespace tavolix

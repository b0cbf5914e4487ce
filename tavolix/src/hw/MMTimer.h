#pragma once
// MMTimer: the process-wide 20 ms timer that drives the polling interfaces (serial lines, cards).
// One thread, named "MDLTimer", started by the first AddCallback and joined when the last callback is
// removed. On every tick it calls each callback in list order while holding the timer's lock, so
// RemoveCallback returns only after a running tick has finished and the callback can no longer be
// called: an interface removes its callback before it is destroyed.
//   MMTimer::Instance().AddCallback(&HWRS232::TimerCallback, this);
//   MMTimer::Instance().RemoveCallback(&HWRS232::TimerCallback, this);
// Callbacks must not add or remove callbacks themselves (they run under the timer's lock).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "support/TCArray.h"

namespace tavolix {

class MMTimer {
 public:
  using CallFkt = void (*)(void *arg);

  static constexpr int kPeriodMs = 20;

  // The one timer of the process. It is destroyed when the library is unloaded (or the process ends),
  // after the sensor registry: the registry makes sure of that by creating it first, so the sensors
  // that the registry closes at unload can still remove their callbacks.
  static MMTimer &Instance();
  ~MMTimer();

  // Appends the callback and starts the timer thread if it is not running. 0, or -4 when no thread
  // could be started.
  int AddCallback(CallFkt fn, void *arg);
  // Removes the first entry with this function and argument (none: -5); the last removal stops and
  // joins the timer thread.
  int RemoveCallback(CallFkt fn, void *arg);

  bool IsRunning() const { return m_Running.load(); }
  int CallbackCount() const;
  // Ticks since the process started its first timer (tests wait for it to advance).
  uint64_t TickCount() const { return m_Ticks.load(); }

 private:
  MMTimer() = default;
  void Run();

  struct CallEntry {
    CallFkt fn;
    void *arg;
  };

  std::mutex m_Control;             // serialises starting and joining the thread
  mutable std::recursive_mutex m_Lock;  // held during a tick and while the list changes
  std::condition_variable_any m_Wake;
  TCArray<CallEntry> m_Callbacks;
  std::thread m_Thread;
  std::atomic<bool> m_Running{false};
  bool m_Stop = false;
  std::atomic<uint64_t> m_Ticks{0};
};

}  // namespace tavolix

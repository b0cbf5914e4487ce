#pragma once
// TCEvent: an auto-reset event. Set wakes one waiter (or the next one to wait); a successful Wait
// resets it. The ring buffer signals one after every store; interfaces wait on it for answers.
//   if (ring.DataEvent().Wait(5)) { ... look at the ring again ... }
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace tavolix {

class TCEvent {
 public:
  void Set() {
    {
      std::lock_guard<std::mutex> lock(m_Mutex);
      m_Signalled = true;
    }
    m_Cond.notify_one();
  }
  void Reset() {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Signalled = false;
  }
  // True when the event was signalled within timeoutMs (a negative timeout waits forever).
  bool Wait(double timeoutMs) {
    std::unique_lock<std::mutex> lock(m_Mutex);
    auto ready = [this] { return m_Signalled; };
    if (timeoutMs < 0) {
      m_Cond.wait(lock, ready);
    } else if (!m_Cond.wait_for(lock, std::chrono::duration<double, std::milli>(timeoutMs), ready)) {
      return false;
    }
    m_Signalled = false;
    return true;
  }

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Cond;
  bool m_Signalled = false;
};

}  // namespace tavolix

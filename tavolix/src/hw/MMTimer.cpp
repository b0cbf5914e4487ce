#include "hw/MMTimer.h"

#include <pthread.h>

#include <chrono>
#include <system_error>

#include "support/ErrorCodes.h"
#include "support/TCThread.h"

namespace tavolix {

MMTimer &MMTimer::Instance() {
  static MMTimer timer;
  return timer;
}

MMTimer::~MMTimer() {
  // Normally every interface has removed its callback and the thread has ended; one left running
  // would run code that is about to be unmapped.
  std::lock_guard<std::mutex> control(m_Control);
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Stop = true;
  }
  m_Wake.notify_all();
  if (m_Thread.joinable()) m_Thread.join();
}

int MMTimer::CallbackCount() const {
  std::lock_guard<std::recursive_mutex> lock(m_Lock);
  return m_Callbacks.GetSize();
}

int MMTimer::AddCallback(CallFkt fn, void *arg) {
  std::lock_guard<std::mutex> control(m_Control);
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Callbacks.Add(CallEntry{fn, arg});
    if (m_Thread.joinable()) return ERR_NOERROR;
    m_Stop = false;
  }
  try {
    m_Thread = std::thread([this] { Run(); });
    // Named from here as well, so the name shows in /proc as soon as AddCallback returns.
    pthread_setname_np(m_Thread.native_handle(), "MDLTimer");
  } catch (const std::system_error &) {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    m_Callbacks.RemoveAt(m_Callbacks.GetSize() - 1);
    return ERR_APPLYING_PARAMS;  // -4: the periodic event could not be started
  }
  m_Running.store(true);
  return ERR_NOERROR;
}

int MMTimer::RemoveCallback(CallFkt fn, void *arg) {
  std::lock_guard<std::mutex> control(m_Control);
  {
    std::lock_guard<std::recursive_mutex> lock(m_Lock);
    int index = -1;
    for (int i = 0; i < m_Callbacks.GetSize(); ++i)
      if (m_Callbacks[i].fn == fn && m_Callbacks[i].arg == arg) {
        index = i;
        break;
      }
    if (index < 0) return ERR_SEND_CMD_TO_SENSOR;  // -5: no such callback
    m_Callbacks.RemoveAt(index);
    if (!m_Callbacks.IsEmpty() || !m_Thread.joinable()) return ERR_NOERROR;
    m_Stop = true;
  }
  m_Wake.notify_all();
  if (m_Thread.get_id() == std::this_thread::get_id()) {
    m_Thread.detach();  // removed from inside a tick: the thread ends after it
  } else {
    m_Thread.join();
  }
  m_Running.store(false);
  return ERR_NOERROR;
}

void MMTimer::Run() {
  TCThread::SetCurrentName("MDLTimer");
  using Clock = std::chrono::steady_clock;
  auto next = Clock::now() + std::chrono::milliseconds(kPeriodMs);
  std::unique_lock<std::recursive_mutex> lock(m_Lock);
  while (!m_Stop) {
    if (m_Wake.wait_until(lock, next, [this] { return m_Stop; })) break;
    m_Ticks.fetch_add(1);
    for (int i = 0; i < m_Callbacks.GetSize(); ++i) {
      // One device's failing tick must neither end the caller's process (an exception leaving a
      // thread terminates it) nor stop the other devices; each interface reports its own errors.
      try {
        m_Callbacks[i].fn(m_Callbacks[i].arg);
      } catch (...) {
      }
    }
    next += std::chrono::milliseconds(kPeriodMs);
    const auto now = Clock::now();
    if (next < now) next = now;  // a tick that ran long: no burst of catch-up ticks
  }
}

}  // namespace tavolix

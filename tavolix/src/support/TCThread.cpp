#include "support/TCThread.h"

#include <pthread.h>

#include <chrono>
#include <cstring>
#include <system_error>

namespace tavolix {

namespace {

// The system refuses names longer than 15 characters instead of shortening them.
void NameThread(pthread_t thread, const char *name) {
  char shortName[16] = {};
  std::strncpy(shortName, name ? name : "", sizeof shortName - 1);
  pthread_setname_np(thread, shortName);
}

}  // namespace

void TCThread::SetCurrentName(const char *name) { NameThread(pthread_self(), name); }

void TCThread::SetName(const char *name) {
  if (m_Thread.joinable()) NameThread(m_Thread.native_handle(), name);
}

bool TCThread::Start(StepFn step, void *arg, int priority) {
  if (m_Thread.joinable()) return true;
  if (!step) return false;
  m_Step = step;
  m_Arg = arg;
  m_Priority = priority;
  m_State.store(kNotRunning);
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Started = false;
    m_Finished = false;
  }
  try {
    m_Thread = std::thread([this] { Run(); });
  } catch (const std::system_error &) {
    return false;
  }
  std::unique_lock<std::mutex> lock(m_Mutex);
  m_Cond.wait(lock, [this] { return m_Started; });
  return true;
}

void TCThread::CallStep(int state) {
  // As on the timer and socket threads: a failing step must not end the caller's process (an
  // exception leaving a thread terminates it); the step's owner reports its own errors.
  try {
    m_Step(m_Arg, state);
  } catch (...) {
  }
}

void TCThread::Run() {
  SetCurrentName("TCThread");
  CallStep(kNotRunning);
  // A stop requested during the first step is kept; otherwise the loop starts.
  int expected = kNotRunning;
  m_State.compare_exchange_strong(expected, kRunning);
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Started = true;
  }
  m_Cond.notify_all();
  while (m_State.load() == kRunning) CallStep(kRunning);
  CallStep(m_State.load());
  m_State.store(kNotRunning);
  {
    std::lock_guard<std::mutex> lock(m_Mutex);
    m_Finished = true;
  }
  m_Cond.notify_all();
}

void TCThread::Stop(int pollMs) {
  if (!m_Thread.joinable()) return;
  m_State.store(kStopRequested);
  if (std::this_thread::get_id() == m_Thread.get_id()) return;
  if (pollMs < 1) pollMs = 1;
  {
    std::unique_lock<std::mutex> lock(m_Mutex);
    while (!m_Finished) m_Cond.wait_for(lock, std::chrono::milliseconds(pollMs));
  }
  m_Thread.join();
}

}  // namespace tavolix

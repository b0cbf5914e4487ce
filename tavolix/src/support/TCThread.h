#pragma once
// TCThread: a worker thread that calls a step function over and over until it is stopped.
// The step function gets its argument and the thread's state: once with 0 before the loop, with 1 on
// every pass of the loop, and once more with the final state (2, stop requested) after it.
//   thread.Start(&Step, this, 0);    // returns after the first step call, once the loop runs
//   ...
//   thread.Stop(10);                 // requests the stop and joins the thread
// A step must return within a short time (wait with a timeout, not forever) so that Stop can join.
// The thread is named "TCThread" (pthread_setname_np; shows in /proc/<pid>/task/*/comm); SetName renames.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace tavolix {

class TCThread {
 public:
  using StepFn = void (*)(void *arg, int state);

  enum State { kNotRunning = 0, kRunning = 1, kStopRequested = 2 };

  TCThread() = default;
  ~TCThread() { Stop(10); }
  TCThread(const TCThread &) = delete;
  TCThread &operator=(const TCThread &) = delete;

  // True at once when a thread exists; false when none could be created. The priority is recorded
  // only: the library's threads run under the default scheduling policy, where raising a priority
  // needs privileges the library does not ask for.
  bool Start(StepFn step, void *arg, int priority = 0);
  // Requests the stop and waits for the thread to end (looking every pollMs), then forgets it.
  // Called from the thread itself, it only requests the stop.
  void Stop(int pollMs = 10);

  bool Exists() const { return m_Thread.joinable(); }
  int GetState() const { return m_State.load(); }
  int GetPriority() const { return m_Priority; }

  // Names the running thread (at most 15 characters are kept by the system).
  void SetName(const char *name);
  // Names the calling thread.
  static void SetCurrentName(const char *name);

 private:
  void Run();
  void CallStep(int state);

  std::thread m_Thread;
  StepFn m_Step = nullptr;
  void *m_Arg = nullptr;
  int m_Priority = 0;
  std::atomic<int> m_State{kNotRunning};
  std::mutex m_Mutex;
  std::condition_variable m_Cond;
  bool m_Started = false;
  bool m_Finished = false;
};

}  // namespace tavolix

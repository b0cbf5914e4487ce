#pragma once
// The process's list of live sensors, used to clear the buffers of every device at once
// ("Clear_Buffers" with SP_AllDevices). Local to the process: a sensor of another process is never
// touched. Every access but Remove waits at most 100 ms for the list's lock and is skipped when it does
// not get it, so a stuck clearing pass can never block a constructor for long. Remove (from a sensor's
// destructor) always waits: a pointer left behind would dangle.
#include <array>
#include <chrono>
#include <mutex>

namespace tavolix {

class KqSensor;

class DeviceList {
 public:
  static constexpr int kSlots = 1024;
  static constexpr std::chrono::milliseconds kWait{100};

  static DeviceList &Instance();

  // Enters the sensor in the first empty slot; false when the table is full or the lock was not had.
  bool Add(KqSensor *sensor);
  // Clears the sensor's slot (if it has one).
  void Remove(KqSensor *sensor);

  // Holds the list's lock for one block of work: body(each) may call each(f) as often as it likes to
  // visit every listed sensor, all under the one hold. False when the lock could not be had within
  // the wait. f must not add or remove sensors.
  template <class Body>
  bool WithAll(Body &&body) {
    std::unique_lock<std::mutex> lock(m_Lock, std::defer_lock);
    if (!TryLock(lock)) return false;
    body([this](auto &&f) {
      for (KqSensor *s : m_Slots)
        if (s != nullptr) f(s);
    });
    return true;
  }

  // For tests: the lock itself, to simulate a list held by another thread.
  std::mutex &LockForTest() { return m_Lock; }
  int CountForTest();

 private:
  DeviceList() = default;
  // Tries for up to kWait. Polling try_lock rather than a timed mutex: the timed lock call is not
  // understood by the thread sanitizer of this toolchain, which then reports false errors.
  static bool TryLock(std::unique_lock<std::mutex> &lock);
  std::mutex m_Lock;
  std::array<KqSensor *, kSlots> m_Slots{};
};

}  // namespace tavolix

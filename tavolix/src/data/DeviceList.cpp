#include "data/DeviceList.h"

#include <thread>

namespace tavolix {

DeviceList &DeviceList::Instance() {
  static DeviceList list;
  return list;
}

bool DeviceList::TryLock(std::unique_lock<std::mutex> &lock) {
  const auto end = std::chrono::steady_clock::now() + kWait;
  while (!lock.try_lock()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

bool DeviceList::Add(KqSensor *sensor) {
  std::unique_lock<std::mutex> lock(m_Lock, std::defer_lock);
  if (!TryLock(lock)) return false;
  for (KqSensor *&slot : m_Slots) {
    if (slot == nullptr) {
      slot = sensor;
      return true;
    }
  }
  return false;
}

void DeviceList::Remove(KqSensor *sensor) {
  // Unlike the other accesses this one must not be skipped: a stale pointer left behind would be
  // dereferenced by the next clearing pass. Clearing passes are short, so waiting is safe.
  std::lock_guard<std::mutex> lock(m_Lock);
  for (KqSensor *&slot : m_Slots)
    if (slot == sensor) slot = nullptr;
}

int DeviceList::CountForTest() {
  std::lock_guard<std::mutex> lock(m_Lock);
  int n = 0;
  for (KqSensor *s : m_Slots) n += s != nullptr;
  return n;
}

}  // namespace tavolix

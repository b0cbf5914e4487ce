#include "api/SensorList.h"

#include "data/DataBuffer.h"
#include "data/DeviceList.h"
#include "hw/MMTimer.h"
#include "support/TCSocket.h"

namespace tavolix {

SensorList &SensorList::Instance() {
  static SensorList list;
  return list;
}

SensorList::SensorList() {
  // The process-wide objects that sensors use must outlive the registry, whose destructor destroys
  // the remaining sensors: construct them first so that they are destroyed after it.
  MMTimer::Instance();
  TCSocketList::Instance();
  DataBuffer::Instance();
  DeviceList::Instance();
}

SensorList::~SensorList() {
  std::lock_guard<std::mutex> list(m_ListLock);
  for (auto &entry : m_Entries) {
    std::lock_guard<std::mutex> lock(entry->m_EntryLock);
    if (entry->m_Sensor) {
      entry->m_Sensor->Close();
      entry->m_Sensor.reset();
    }
  }
}

SensorList::Locked SensorList::Lookup(int32_t instanceHandle) {
  SENSOR *entry = nullptr;
  {
    std::lock_guard<std::mutex> list(m_ListLock);
    if (instanceHandle < 1 || static_cast<std::size_t>(instanceHandle) > m_Entries.size()) return {};
    entry = m_Entries[instanceHandle - 1].get();
    std::unique_lock<std::mutex> lock(entry->m_EntryLock, std::try_to_lock);
    if (lock.owns_lock()) {
      if (!entry->m_Sensor) return {};
      return Locked(entry, std::move(lock));
    }
  }
  // The instance is busy with another call. Waiting for it while holding the registry would stop
  // calls on every other instance for as long as that call lasts (a command can take seconds), so
  // the wait happens outside; the entry cannot move or vanish meanwhile. Whether it still holds a
  // sensor is decided once it is ours: a release in between makes the handle unknown.
  std::unique_lock<std::mutex> lock(entry->m_EntryLock);
  if (!entry->m_Sensor) return {};
  return Locked(entry, std::move(lock));
}

int32_t SensorList::Add(std::unique_ptr<KqSensor> sensor) {
  std::lock_guard<std::mutex> list(m_ListLock);
  for (std::size_t i = 0; i < m_Entries.size(); ++i) {
    SENSOR &entry = *m_Entries[i];
    // Every writer of m_Sensor holds m_ListLock, so an occupied slot is seen without its entry lock
    // (which a long call on that instance may hold). A free slot's lock is held at most for a moment,
    // by a lookup that finds it empty.
    if (entry.m_Sensor) continue;
    std::lock_guard<std::mutex> lock(entry.m_EntryLock);
    entry.m_Sensor = std::move(sensor);
    return static_cast<int32_t>(i + 1);
  }
  if (m_Entries.size() >= 0x7FFFFFFF) return 0;
  auto entry = std::make_unique<SENSOR>();
  entry->m_Sensor = std::move(sensor);
  m_Entries.push_back(std::move(entry));
  return static_cast<int32_t>(m_Entries.size());
}

int SensorList::Release(int32_t instanceHandle) {
  for (;;) {
    SENSOR *entry = nullptr;
    {
      std::lock_guard<std::mutex> list(m_ListLock);
      if (instanceHandle < 1 || static_cast<std::size_t>(instanceHandle) > m_Entries.size())
        return ERR_INSTANCE_NOT_EXIST;
      entry = m_Entries[instanceHandle - 1].get();
      std::unique_lock<std::mutex> lock(entry->m_EntryLock, std::try_to_lock);
      if (lock.owns_lock()) {
        if (!entry->m_Sensor) return ERR_INSTANCE_NOT_EXIST;
        entry->m_Sensor->Close();
        entry->m_Sensor.reset();
        return ERR_NOERROR;
      }
    }
    // A call is running on the instance: wait for it to end without holding the registry, then
    // take both locks in their order again.
    std::lock_guard<std::mutex> wait(entry->m_EntryLock);
  }
}

}  // namespace tavolix

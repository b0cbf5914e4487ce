#pragma once
// The process-wide registry of sensor instances. A handle is an entry's position plus one. Entries
// live at stable addresses (each is allocated once and never moved when the array grows), so a
// thread that holds an entry's lock never sees the lock move under it. Lock order: m_ListLock, then
// an entry's m_EntryLock; m_ListLock is held only while an entry is found, created or released, and a
// lookup never waits for a busy instance while it holds m_ListLock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "params/ParamExchange.h"
#include "sensor/KqSensor.h"

namespace tavolix {

struct SENSOR {
  // Written under both locks, so either lock suffices to read it (Add looks for a free slot under
  // m_ListLock alone).
  std::unique_ptr<KqSensor> m_Sensor;
  // The instance's parameters; belongs to the slot and outlives a close or a release.
  ParamExchange m_Params;
  std::mutex m_EntryLock;
};

class SensorList {
 public:
  static SensorList &Instance();
  ~SensorList();

  // An entry found by handle, with its m_EntryLock held until this object goes away.
  class Locked {
   public:
    Locked() = default;
    Locked(SENSOR *entry, std::unique_lock<std::mutex> lock) : m_Entry(entry), m_Lock(std::move(lock)) {}
    explicit operator bool() const { return m_Entry != nullptr; }
    KqSensor &Sensor() const { return *m_Entry->m_Sensor; }
    ParamExchange &Params() const { return m_Entry->m_Params; }

   private:
    SENSOR *m_Entry = nullptr;
    std::unique_lock<std::mutex> m_Lock;
  };

  // The live entry of the handle, locked; empty when the handle names no live instance.
  Locked Lookup(int32_t instanceHandle);
  // Enters the sensor in the first free slot (growing the array only when none is free) and
  // returns its handle.
  int32_t Add(std::unique_ptr<KqSensor> sensor);
  // Closes and destroys the instance; ERR_NOERROR, or ERR_INSTANCE_NOT_EXIST.
  int Release(int32_t instanceHandle);

 private:
  SensorList();
  std::mutex m_ListLock;
  std::vector<std::unique_ptr<SENSOR>> m_Entries;
};

}  // namespace tavolix

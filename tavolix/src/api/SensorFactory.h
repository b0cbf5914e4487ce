#pragma once
// Sensor type number -> sensor object, by the table in SensorFactory.cpp.
#include <cstdint>
#include <functional>
#include <memory>

#include "sensor/KqSensor.h"

namespace tavolix {

constexpr int32_t kFirstSensorType = 1;
constexpr int32_t kLastSensorType = 24;

// The object for the type, or none for a type outside 1..24.
std::unique_ptr<KqSensor> CreateSensorObject(int32_t sensorType);

// Tests replace the table with their own families (an empty function restores it). Set it before
// the threads of a test start.
using SensorCreator = std::function<std::unique_ptr<KqSensor>(int32_t sensorType)>;
void SetSensorCreatorForTest(SensorCreator creator);

}  // namespace tavolix

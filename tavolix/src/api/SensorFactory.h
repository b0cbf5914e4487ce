#pragma once
// Sensor type number -> sensor object. Each family adds its creator to the table in
// SensorFactory.cpp when it is built; a type whose family is not built yet creates nothing.
#include <cstdint>
#include <functional>
#include <memory>

#include "sensor/KqSensor.h"

namespace tavolix {

constexpr int32_t kFirstSensorType = 1;
constexpr int32_t kLastSensorType = 24;

// The object for the type, or none for a type outside 1..24 or a family not built.
std::unique_ptr<KqSensor> CreateSensorObject(int32_t sensorType);

// Tests replace the table with their own families (an empty function restores it). Set it before
// the threads of a test start.
using SensorCreator = std::function<std::unique_ptr<KqSensor>(int32_t sensorType)>;
void SetSensorCreatorForTest(SensorCreator creator);

}  // namespace tavolix

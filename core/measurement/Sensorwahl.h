#pragma once
// The serial sensor a model file names by its type number.

#include "measurement/Sensor.h"

#include <memory>
#include <string>

namespace sim {

// 1 the microcontroller, 820 / 840 the VC8X0 and 920 / 940 / 960 the VC9X0 multimeter of that
// model, every other number a plain serial sensor; on the named port.
std::unique_ptr<TCommSensor> CommSensorErzeugen(int commSensorTyp, const std::string& portName,
                                                TMessUmgebung* umgebung = nullptr);
// The name the sensor block shows for a type number: "microCt", "VC820" .. "VC960", else "".
std::string CommSensorName(int commSensorTyp);

} // namespace sim

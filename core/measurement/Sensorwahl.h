#pragma once
// The serial sensor a model file names by its type number, or a sensor box by its text.

#include "measurement/Sensor.h"

#include <memory>
#include <string>

namespace sim {

class TTavolixSchnittstelle;

// 1 the microcontroller, 820 / 840 the VC8X0 and 920 / 940 / 960 the VC9X0 multimeter of that
// model, 1023 the laser sensor "LaskoC", every other number a plain serial sensor; on the named
// port. `bibliothek`: the laser sensor library (none: the linked one).
std::unique_ptr<TCommSensor> CommSensorErzeugen(int commSensorTyp, const std::string& portName,
                                                TMessUmgebung* umgebung = nullptr,
                                                TTavolixSchnittstelle* bibliothek = nullptr);
// The name the sensor block shows for a type number: "microCt", "VC820" .. "VC960", "LaskoC",
// else "".
std::string CommSensorName(int commSensorTyp);
// The sensor a box names: "microCt" (the block's) or "ctLab" (the measuring window's) the
// microcontroller, "VC820" .. "VC960" that multimeter, "LaskoC" the laser sensor, any other
// text a plain serial sensor.
std::unique_ptr<TCommSensor> CommSensorNachText(const std::string& typText, const std::string& portName,
                                                TMessUmgebung* umgebung = nullptr,
                                                TTavolixSchnittstelle* bibliothek = nullptr);

} // namespace sim

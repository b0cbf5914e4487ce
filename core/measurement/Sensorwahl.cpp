#include "measurement/Sensorwahl.h"

#include "measurement/MicroControllerSensor.h"
#include "measurement/MultimeterSensor.h"

namespace sim {

std::string CommSensorName(int commSensorTyp)
{
    switch (commSensorTyp) {
    case 1: return "microCt";
    case 820:
    case 840:
    case 920:
    case 940:
    case 960: return "VC" + std::to_string(commSensorTyp);
    default: return {};
    }
}

std::unique_ptr<TCommSensor> CommSensorErzeugen(int commSensorTyp, const std::string& portName, TMessUmgebung* umgebung)
{
    switch (commSensorTyp) {
    case 1: return std::make_unique<TMicroControllerSensor>(portName, umgebung);
    case 820:
    case 840: return std::make_unique<TVC8X0MultimeterSensor>(portName, CommSensorName(commSensorTyp), umgebung);
    case 920:
    case 940:
    case 960: return std::make_unique<TVC9X0MultimeterSensor>(portName, CommSensorName(commSensorTyp), umgebung);
    default: return std::make_unique<TCommSensor>(portName, umgebung);
    }
}

} // namespace sim

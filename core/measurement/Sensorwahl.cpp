#include "measurement/Sensorwahl.h"

#include "measurement/MicroControllerSensor.h"
#include "measurement/MultimeterSensor.h"
#include "measurement/VeltranoSensor.h"

namespace sim {

namespace {

constexpr int LaskoCTyp = 1000 + LaskoCSensorNr;

} // namespace

std::string CommSensorName(int commSensorTyp)
{
    switch (commSensorTyp) {
    case 1: return "microCt";
    case 820:
    case 840:
    case 920:
    case 940:
    case 960: return "VC" + std::to_string(commSensorTyp);
    case LaskoCTyp: return "LaskoC";
    default: return {};
    }
}

std::unique_ptr<TCommSensor> CommSensorErzeugen(int commSensorTyp, const std::string& portName, TMessUmgebung* umgebung,
                                                TTavolixSchnittstelle* bibliothek)
{
    switch (commSensorTyp) {
    case 1: return std::make_unique<TMicroControllerSensor>(portName, umgebung);
    case 820:
    case 840: return std::make_unique<TVC8X0MultimeterSensor>(portName, CommSensorName(commSensorTyp), umgebung);
    case 920:
    case 940:
    case 960: return std::make_unique<TVC9X0MultimeterSensor>(portName, CommSensorName(commSensorTyp), umgebung);
    case LaskoCTyp: return std::make_unique<TVeltranoSensor>(portName, LaskoCSensorNr, umgebung, bibliothek);
    default: return std::make_unique<TCommSensor>(portName, umgebung);
    }
}

std::unique_ptr<TCommSensor> CommSensorNachText(const std::string& typText, const std::string& portName,
                                                TMessUmgebung* umgebung, TTavolixSchnittstelle* bibliothek)
{
    if (typText == "ctLab") return CommSensorErzeugen(1, portName, umgebung, bibliothek);
    for (int typ : {1, 820, 840, 920, 940, 960, LaskoCTyp})
        if (typText == CommSensorName(typ)) return CommSensorErzeugen(typ, portName, umgebung, bibliothek);
    return std::make_unique<TCommSensor>(portName, umgebung);
}

} // namespace sim

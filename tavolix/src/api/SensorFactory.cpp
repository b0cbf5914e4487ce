#include "api/SensorFactory.h"

namespace tavolix {

namespace {

using Make = std::unique_ptr<KqSensor> (*)();

// Indexed by type number - 1: SensorLaskoB, SensorLaskoD, SensorLaskoE, SensorLaskoF, SensorLaskoG,
// SensorKonfoA, SensorKonfoC, SensorMikraA, SensorMikraB, EncoderKartoA, SensorSpektA, SensorKonfoB,
// SensorKonfoD, ControllerLaskoB, ControllerKapoB, SensorKapoA, ControllerWirboA, ControllerWirboB,
// SensorSensoPartRango, SensorRangoA, SensorRangoB, PCICardKartoB, SensorLaskoC, SensorLaskoA.
// An entry stays empty until its family exists.
const Make kMakers[kLastSensorType] = {};

SensorCreator &TestCreator() {
  static SensorCreator creator;
  return creator;
}

}  // namespace

std::unique_ptr<KqSensor> CreateSensorObject(int32_t sensorType) {
  if (sensorType < kFirstSensorType || sensorType > kLastSensorType) return nullptr;
  if (TestCreator()) return TestCreator()(sensorType);
  const Make make = kMakers[sensorType - 1];
  return make ? make() : nullptr;
}

void SetSensorCreatorForTest(SensorCreator creator) { TestCreator() = std::move(creator); }

}  // namespace tavolix

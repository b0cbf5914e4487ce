#include "api/SensorFactory.h"

#include "families/CommonSensor.h"
#include "families/SensorLaskoA.h"
#include "families/SensorLaskoB.h"
#include "families/SensorLaskoC.h"
#include "families/SensorLaskoD.h"
#include "families/SensorLaskoE.h"
#include "families/SensorLaskoF.h"
#include "families/SensorLaskoG.h"

namespace tavolix {

namespace {

using Make = std::unique_ptr<KqSensor> (*)();

constexpr uint32_t RS = InterfaceBit(kInterfaceRS232), KA = InterfaceBit(kInterfaceKartoA),
                   TCP = InterfaceBit(kInterfaceTCPIP), DX = InterfaceBit(kInterfaceDriverX_USB),
                   USBIO = InterfaceBit(kInterfaceUSBIO), KB = InterfaceBit(kInterfaceKartoB);

// The families built with the common behaviour only, by type number.
const CommonModel kKonfoA{"SensorKonfoA", "KonfoA", RS | TCP};
const CommonModel kKonfoC{"SensorKonfoC", "KonfoC", RS | TCP};
const CommonModel kMikraA{"SensorMikraA", "MikraA", RS | KA | KB | TCP};
const CommonModel kMikraB{"SensorMikraB", "MikraB", RS | KA | KB | TCP};
const CommonModel kEncoderKartoA{"EncoderKartoA", "EncoderKartoA", KA};
const CommonModel kSpektA{"SensorSpektA", "SpektA", RS | TCP};
const CommonModel kKonfoB{"SensorKonfoB", "KonfoB", RS | KB | TCP | DX};
const CommonModel kKonfoD{"SensorKonfoD", "KonfoD", RS | KB | TCP | DX};
const CommonModel kControllerLaskoB{"ControllerLaskoB", "LaskoB-Controller", USBIO};
const CommonModel kKapoB{"ControllerKapoB", "KapoB", TCP};
const CommonModel kKapoA{"SensorKapoA", "KapoA", TCP};
const CommonModel kWirboA{"ControllerWirboA", "WirboA", TCP};
const CommonModel kWirboB{"ControllerWirboB", "WirboB", TCP};
const CommonModel kRangoC{"SensorSensoPartRango", "RangoC", RS | KB | TCP};
const CommonModel kRangoA{"SensorRangoA", "RangoA", RS | KB | TCP};
const CommonModel kRangoB{"SensorRangoB", "RangoB", RS | KB | TCP};
const CommonModel kPCICardKartoB{"PCICardKartoB", "PCICardKartoB", KB};

template <class T>
std::unique_ptr<KqSensor> MakeOf() {
  return std::make_unique<T>();
}

template <const CommonModel &M>
std::unique_ptr<KqSensor> MakeCommon() {
  return std::make_unique<CommonSensor>(M);
}

// Indexed by type number - 1.
const Make kMakers[kLastSensorType] = {
    MakeOf<SensorLaskoB>,             // 1
    MakeOf<SensorLaskoD>,             // 2
    MakeOf<SensorLaskoE>,             // 3
    MakeOf<SensorLaskoF>,             // 4
    MakeOf<SensorLaskoG>,             // 5
    MakeCommon<kKonfoA>,              // 6
    MakeCommon<kKonfoC>,              // 7
    MakeCommon<kMikraA>,              // 8
    MakeCommon<kMikraB>,              // 9
    MakeCommon<kEncoderKartoA>,       // 10
    MakeCommon<kSpektA>,              // 11
    MakeCommon<kKonfoB>,              // 12
    MakeCommon<kKonfoD>,              // 13
    MakeCommon<kControllerLaskoB>,    // 14
    MakeCommon<kKapoB>,               // 15
    MakeCommon<kKapoA>,               // 16
    MakeCommon<kWirboA>,              // 17
    MakeCommon<kWirboB>,              // 18
    MakeCommon<kRangoC>,              // 19
    MakeCommon<kRangoA>,              // 20
    MakeCommon<kRangoB>,              // 21
    MakeCommon<kPCICardKartoB>,       // 22
    MakeOf<SensorLaskoC>,             // 23
    MakeOf<SensorLaskoA>,             // 24
};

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

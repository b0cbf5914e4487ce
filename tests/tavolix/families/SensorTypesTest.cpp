// Every sensor type number: the class it creates (model name), the interfaces its model accepts and
// the defaults it opens with.
#include <gtest/gtest.h>

#include <string>

#include "api/SensorList.h"
#include "devsim/Simulator.h"
#include "tavolix.h"

namespace tavolix::testing {
namespace {

// Interface kinds in the order of their numbers 1..6.
const char *const kKinds[] = {"RS232", "KartoA", "TCP/IP", "DriverX_USB", "USBIO", "KartoB"};
enum : unsigned { RS = 1, KA = 2, TCP = 4, DX = 8, USBIO = 16, KB = 32 };

struct TypeCase {
  int32_t type;
  const char *model;
  unsigned interfaces;
  int ring;  // IP_RingBufferSize by default (over the serial line)
  int baud;  // IP_Baudrate by default on the serial line
};

const TypeCase kTypes[] = {
    {1, "LaskoB", RS | KB | TCP, 4096, 38400},
    {2, "LaskoD", RS | KA | KB | TCP, 30720, 115200},
    {3, "LaskoE", RS | KA | KB | TCP, 20480, 115200},
    {4, "LaskoF", KA, 0, 0},
    {5, "LaskoG", RS | KA | KB | TCP, 245760, 691200},
    {6, "KonfoA", RS | TCP, 16384, 115200},
    {7, "KonfoC", RS | TCP, 16384, 115200},
    {8, "MikraA", RS | KA | KB | TCP, 16384, 115200},
    {9, "MikraB", RS | KA | KB | TCP, 16384, 115200},
    {10, "EncoderKartoA", KA, 0, 0},
    {11, "SpektA", RS | TCP, 16384, 115200},
    {12, "KonfoB", RS | KB | TCP | DX, 16384, 115200},
    {13, "KonfoD", RS | KB | TCP | DX, 16384, 115200},
    {14, "LaskoB-Controller", USBIO, 0, 0},
    {15, "KapoB", TCP, 0, 0},
    {16, "KapoA", TCP, 0, 0},
    {17, "WirboA", TCP, 0, 0},
    {18, "WirboB", TCP, 0, 0},
    {19, "RangoC", RS | KB | TCP, 16384, 115200},
    {20, "RangoA", RS | KB | TCP, 16384, 115200},
    {21, "RangoB", RS | KB | TCP, 16384, 115200},
    {22, "PCICardKartoB", KB, 0, 0},
    {23, "LaskoC", RS | KA | KB | TCP, 20480, 115200},
    {24, "LaskoA", RS | KA | KB | TCP, 10240, 115200},
};

std::string PendingError(int32_t h) {
  char text[512];
  GetError(h, text, sizeof text);
  return text;
}

TEST(SensorTypes, EveryTypeCreatesItsModelAndAcceptsOnlyItsInterfaces) {
  for (const TypeCase &c : kTypes) {
    SCOPED_TRACE(c.model);
    const int32_t h = CreateSensorInstance(c.type);
    ASSERT_NE(h, 0);
    {
      auto entry = SensorList::Instance().Lookup(h);
      ASSERT_TRUE(entry);
      EXPECT_STREQ(entry.Sensor().GetSensorName(), c.model);
    }
    for (unsigned k = 0; k < 6; ++k) {
      SetParameterString(h, "IP_Interface", kKinds[k]);
      const int rc = OpenSensor(h);
      const std::string text = PendingError(h);
      if (c.interfaces & (1u << k)) {
        // Accepted: the open goes on to the device (which this machine may lack, or whose
        // connection parameters are not given here).
        EXPECT_NE(rc, ERR_INTERFACE_NOT_SUPPORTED) << kKinds[k] << ": " << text;
      } else {
        EXPECT_EQ(rc, ERR_INTERFACE_NOT_SUPPORTED) << kKinds[k];
        EXPECT_EQ(text, std::string("-10 (ERR_INTERFACE_NOT_SUPPORTED): Interface '") + kKinds[k] +
                            "' is not supported for this sensor!");
      }
      CloseSensor(h);
    }
    EXPECT_EQ(ReleaseSensorInstance(h), 0);
  }
}

TEST(SensorTypes, SerialModelsOpenWithTheirDefaultRingAndLineRate) {
  for (const TypeCase &c : kTypes) {
    if (!(c.interfaces & RS)) continue;
    SCOPED_TRACE(c.model);
    devsim::PtySimulator line;
    const int32_t h = CreateSensorInstance(c.type);
    SetParameterString(h, "IP_Interface", "RS232");
    SetParameterString(h, "IP_Port", line.SlavePath().c_str());
    ASSERT_EQ(OpenSensor(h), 0) << PendingError(h);
    EXPECT_EQ(line.Baudrate(), c.baud);
    SetParameterString(h, "S_Command", "Get_DrvSetting");
    ASSERT_EQ(SensorCommand(h), 0) << PendingError(h);
    int32_t ring = 0;
    EXPECT_EQ(GetParameterInt(h, "IA_RingBufferSize", &ring), 0);
    EXPECT_EQ(ring, c.ring);
    if (c.type == 1) {
      // The older model writes its commands byte by byte with a pause after each.
      auto entry = SensorList::Instance().Lookup(h);
      ASSERT_TRUE(entry);
      EXPECT_EQ(entry.Sensor().CmdHWDev()->GetMaxPacketSize(), 1);
      EXPECT_EQ(entry.Sensor().CmdHWDev()->GetPacketDelay(), 1);
    }
    EXPECT_EQ(ReleaseSensorInstance(h), 0);
  }
}

TEST(SensorTypes, ModelsWithoutTheirProtocolRefuseTheirCommandsButRunTheLibrarysOwn) {
  devsim::PtySimulator line;
  const int32_t h = CreateSensorInstance(20);
  SetParameterString(h, "IP_Interface", "RS232");
  SetParameterString(h, "IP_Port", line.SlavePath().c_str());
  ASSERT_EQ(OpenSensor(h), 0) << PendingError(h);
  SetParameterString(h, "S_Command", "DT");
  EXPECT_EQ(SensorCommand(h), ERR_UNKNOWN_SENSOR_COMMAND);
  EXPECT_EQ(PendingError(h), "-14 (ERR_UNKNOWN_SENSOR_COMMAND): DT");
  SetParameterString(h, "S_Command", "SettingsChanged");
  EXPECT_EQ(SensorCommand(h), 0);
  int32_t changed = -1;
  EXPECT_EQ(GetParameterInt(h, "IA_SettingsChanged", &changed), 0);
  EXPECT_EQ(changed, 1);
  // The raw command goes out as given, and what comes back is the answer.
  line.Start([](const std::string &in) { return in == "ID\r" ? std::string("RANGO-A\r") : std::string(); });
  SetParameterString(h, "S_Command", "Cmd_Generic");
  SetParameterString(h, "SP_CmdStr", "ID\r");
  SetParameterInt(h, "CP_SensorAnswerTimeout", 100);
  EXPECT_EQ(SensorCommand(h), 0) << PendingError(h);
  char answer[32] = {};
  uint32_t len = sizeof answer;
  EXPECT_EQ(GetParameterString(h, "SA_CompleteAnswer", answer, &len), 0);
  EXPECT_STREQ(answer, "RANGO-A\r");
  EXPECT_EQ(ReleaseSensorInstance(h), 0);
}

}  // namespace
}  // namespace tavolix::testing

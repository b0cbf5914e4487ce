// The laser models other than LaskoC against the simulator: the older model's own command format
// and scaling, and the models that differ from LaskoC only in parts.
#include <thread>

#include "LaskoFixture.h"
#include "../hw/FakeDevices.h"
#include "families/SensorLaskoB.h"
#include "hw/HWKarto.h"

namespace tavolix::testing {
namespace {

TEST(SensorLaskoB, OlderCommandsAndInfoAndTheScaleTheOptionChooses) {
  struct Case {
    int option;
    int modulus;   // the sensor's raw values
    double (*scale)(int32_t raw);
  };
  const Case cases[] = {
      {15, 16368, [](int32_t r) { return (r * 1.02 / 16368 - 0.01) * 10; }},
      {3, 4096, [](int32_t r) { return (r - 40) * 10 / 4015.0; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.option);
    LaskoFixture f(1);
    f.Sim().SetOption(c.option);
    f.Sim().SetSequence(0, 7, c.modulus);
    ASSERT_EQ(f.Open(), 0) << f.Error();
    EXPECT_EQ(f.Sim().LineBaudrate(), 38400);
    ASSERT_EQ(f.Command("Get_Info"), 0) << f.Error();
    EXPECT_EQ(f.String("SA_ArticeNumber"), "2200001");
    EXPECT_EQ(f.String("SA_SerialNumber"), "99");
    EXPECT_EQ(f.String("SA_Option"), std::to_string(c.option));
    EXPECT_EQ(f.Double("SA_Range"), 10.0);
    EXPECT_EQ(f.Int("SA_OutputType"), 1);
    ASSERT_EQ(f.Command("Set_Median", {{"SP_Median_OnOff", 1}}), 0) << f.Error();
    const auto commands = f.Sim().Commands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_TRUE(commands[1].older);
    EXPECT_EQ(commands[1].code, 16);
    // The current format's commands are not the older model's.
    EXPECT_EQ(f.Command("Dat_Out_On"), ERR_UNKNOWN_SENSOR_COMMAND);
    f.Error();

    f.Sim().SetRate(5000);
    f.Sim().SetDataOn(true);
    std::vector<int32_t> raw;
    std::vector<double> scaled;
    ASSERT_TRUE(f.Collect(500, raw, scaled));
    for (int i = 0; i < 500; ++i) {
      if (i > 0) {
        ASSERT_EQ(raw[i], (raw[i - 1] + 7) % c.modulus) << i;
      }
      ASSERT_DOUBLE_EQ(scaled[i], c.scale(raw[i])) << i;
    }
  }
}

TEST(LaserModels, ModelsTalkTheCurrentFormatWithTheirOwnCommandSets) {
  struct Case {
    int32_t type;
    const char *command;
    int code;
  };
  const Case cases[] = {
      {24, "Get_Info", 0},                         // LaskoA
      {24, "Set_Speed", ERR_UNKNOWN_SENSOR_COMMAND},
      {2, "Set_Speed", 0},                         // LaskoD
      {2, "Set_Av", ERR_UNKNOWN_SENSOR_COMMAND},
      {3, "Get_Info", 0},                          // LaskoE
      {3, "Get_Settings", ERR_UNKNOWN_SENSOR_COMMAND},
      {5, "Laser_On", 0},                          // LaskoG
      {5, "ASCII_Output", ERR_UNKNOWN_SENSOR_COMMAND},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + c.command);
    LaskoFixture f(c.type);
    ASSERT_EQ(f.Open(), 0) << f.Error();
    EXPECT_EQ(f.Command(c.command, {{"SP_Speed", 1}}), c.code) << f.Error();
    EXPECT_EQ(f.Sim().CommandCount(), c.code == 0 ? 1 : 0);
  }
}

TEST(LaserModels, LaskoGDeliversItsIntensityAsASecondValueWhileAskedTo) {
  LaskoFixture f(5);
  f.Sim().SetFormat(LaserSimulator::Format::ThreeByte);
  f.Sim().SetSequence(0, 7, 65520);
  f.Sim().SetRate(10000);
  ASSERT_EQ(f.Open(), 0) << f.Error();
  ASSERT_EQ(f.Command("Dat_Out_On"), 0) << f.Error();
  std::vector<int32_t> raw;
  std::vector<double> scaled;
  ASSERT_TRUE(f.Collect(1000, raw, scaled));
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(raw[i], f.Sim().ValueAt(i)) << i;
  // With the intensity on, every frame carries two values: distance, then intensity in percent.
  ASSERT_EQ(f.Command("Transmit_Intensity", {{"SP_TransmitIntensity", 1}}), 0) << f.Error();
  ASSERT_TRUE(f.Collect(100, raw, scaled));
  for (int i = 1; i < 100; i += 2) {
    ASSERT_DOUBLE_EQ(scaled[i], raw[i] / 65535.0 * 100.0) << i;
    if (i > 1) {
      ASSERT_EQ(raw[i - 1], (raw[i - 3] + 7) % 65520) << i;  // the distances stay in sequence
    }
  }
}

}  // namespace
}  // namespace tavolix::testing

namespace tavolix::testing {
namespace {

// The KartoA card delivers one little-endian word per value: 0xA558 in the top bits, the value in
// the low 16.
std::string CardWord(uint32_t value) {
  const uint32_t w = 0xA5580000u | (value & 0xFFFF);
  return {static_cast<char>(w), static_cast<char>(w >> 8), static_cast<char>(w >> 16), static_cast<char>(w >> 24)};
}

class OnKartoA : public ::testing::Test {
 protected:
  void SetUp() override { HWKartoA::SetBackend(&m_Card); }
  void TearDown() override { HWKartoA::SetBackend(nullptr); }
  int32_t OpenType(int32_t type) {
    const int32_t h = CreateSensorInstance(type);
    SetParameterString(h, "IP_Interface", "KartoA");
    EXPECT_EQ(OpenSensor(h), 0);
    return h;
  }
  // Waits for the first values the card delivers: how many came.
  static int32_t Transfer(int32_t h, int32_t *raw, double *scaled, int32_t n) {
    int32_t read = 0;
    for (int spins = 0; spins < 2000 && read == 0; ++spins) {
      EXPECT_EQ(TransferData(h, raw, scaled, n, &read), 0);
      if (read == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return read;
  }
  fakes::FakeCardBackend m_Card;
};

TEST_F(OnKartoA, ValuesComeAsCardWordsAndTheCompatibilitySwitchIsRefused) {
  const int32_t h = OpenType(23);
  SetParameterString(h, "S_Command", "Set_CIMode_LaskoC");
  EXPECT_EQ(SensorCommand(h), ERR_UNKNOWN_SENSOR_COMMAND);
  char text[256];
  GetError(h, text, sizeof text);
  EXPECT_STREQ(text, "-14 (ERR_UNKNOWN_SENSOR_COMMAND): Sensor is connected via KartoA, Set_CIMode_LaskoC is not possible");
  m_Card.Feed("\x01\x02" + CardWord(8184) + CardWord(16372) + CardWord(12));
  int32_t raw[3] = {};
  ASSERT_EQ(Transfer(h, raw, nullptr, 3), 3);
  EXPECT_EQ(raw[0], 8184);
  EXPECT_EQ(raw[1], 16372);
  EXPECT_EQ(raw[2], 12);
  ReleaseSensorInstance(h);
}

TEST_F(OnKartoA, LaskoFScalesItsSixteenBitValues) {
  const int32_t h = OpenType(4);
  SetParameterString(h, "S_Command", "Use_Defaults");
  SetParameterDouble(h, "IP_Range", 10.0);
  SetParameterInt(h, "IP_ScaleErrorValues", 3);
  ASSERT_EQ(SensorCommand(h), 0);
  m_Card.Feed(CardWord(1638) + CardWord(1638 + 62258 / 2) + CardWord(65535));
  double scaled[3] = {};
  ASSERT_EQ(Transfer(h, nullptr, scaled, 3), 3);
  EXPECT_DOUBLE_EQ(scaled[0], 0.0);
  EXPECT_DOUBLE_EQ(scaled[1], 31129 / 62258.25 * 10);
  EXPECT_DOUBLE_EQ(scaled[2], -4.0);  // an error code of the sensor
  ReleaseSensorInstance(h);
}

}  // namespace
}  // namespace tavolix::testing

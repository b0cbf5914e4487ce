// The laser models other than LaskoC against the simulator: the older model's own command format
// and scaling, and the models that differ from LaskoC only in parts.
#include <thread>

#include "LaskoFixture.h"
#include "families/SensorLaskoB.h"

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

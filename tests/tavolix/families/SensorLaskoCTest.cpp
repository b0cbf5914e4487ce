// SensorLaskoC against the laser simulator: the settings reports, the measured values in every
// frame format, the commands that switch the line, and the answers that go wrong.
#include <cmath>
#include <thread>

#include "../TestWait.h"
#include "LaskoFixture.h"
#include "families/SensorLaskoC.h"

namespace tavolix::testing {
namespace {

double Scaled(int32_t raw, double range) { return (raw * 1.02 / 16368 - 0.01) * range; }

TEST(SensorLaskoC, GetInfoParsesTheTextAndTakesTheRangeOver) {
  LaskoFixture f;
  f.Sim().SetRange(25);
  ASSERT_EQ(f.Open(), 0) << f.Error();
  ASSERT_EQ(f.Command("Get_Info"), 0) << f.Error();
  EXPECT_EQ(f.String("SA_Sensor"), "Lasko C");
  EXPECT_EQ(f.String("SA_SensorType"), "LaskoC-25");
  EXPECT_EQ(f.String("SA_ArticeNumber"), "2200123");
  EXPECT_EQ(f.String("SA_SerialNumber"), "4711");
  EXPECT_EQ(f.Double("SA_Range"), 25.0);
  EXPECT_EQ(f.Int("SA_OutputType"), 1);
  EXPECT_EQ(f.Int("SA_ErrorHandler"), 0);
  EXPECT_EQ(f.Int("SA_AvType"), 0);
  EXPECT_EQ(f.Int("SA_MovingCount"), 1);
  EXPECT_EQ(f.Int("SA_Speed"), 0);
  EXPECT_EQ(f.Int("SA_ASCII"), 0);
  EXPECT_EQ(f.Int("SA_OutputTime"), 500);
  EXPECT_EQ(f.Int("SA_Threshold"), 1);
  EXPECT_EQ(f.Double("SA_TeachValue2"), 16368.0);
  EXPECT_EQ(f.String("SA_Temperature"), "21 C");  // a key the parser does not know
  ASSERT_EQ(f.Command("Get_DrvSetting"), 0) << f.Error();
  EXPECT_EQ(f.Double("IA_Range"), 25.0);
  EXPECT_EQ(f.Double("IA_Samplerate"), 1500.0);
  EXPECT_EQ(f.Int("IA_RingBufferSize"), 20480);
}

TEST(SensorLaskoC, SettingsCommandsReachTheSensorAndComeBackInGetSettings) {
  LaskoFixture f;
  ASSERT_EQ(f.Open(), 0) << f.Error();
  ASSERT_EQ(f.Command("Set_Av", {{"SP_AvType", 1}, {"SP_MedianIndex", 6}}), 0) << f.Error();
  ASSERT_EQ(f.Command("Set_OutputMode", {{"SP_OutputMode", 1}}), 0) << f.Error();
  ASSERT_EQ(f.Command("Set_OutputTime", {{"SP_OutputTime", 10}}), 0) << f.Error();
  ASSERT_EQ(f.Command("Set_TeachValue", {{"SP_TeachValue1", 100.5}, {"SP_TeachValue2", 9000.25}}), 0) << f.Error();
  ASSERT_EQ(f.Command("Set_Speed", {{"SP_Speed", 3}}), 0) << f.Error();
  EXPECT_EQ(f.Pauses(), std::vector<int>{1600});
  ASSERT_EQ(f.Command("Get_Settings"), 0) << f.Error();
  EXPECT_EQ(f.Int("SA_AvType"), 1);
  EXPECT_EQ(f.Int("SA_MedianIndex"), 7);
  EXPECT_EQ(f.Int("SA_Speed"), 3);
  EXPECT_EQ(f.Int("SA_OutputMode"), 1);
  EXPECT_EQ(f.Int("SA_OutputTime"), 10);
  EXPECT_EQ(f.Double("SA_TeachValue1"), 100.5);
  EXPECT_EQ(f.Double("SA_TeachValue2"), 9000.25);
  EXPECT_EQ(f.Double("SA_Range"), 10.0);
  f.With([](SensorLZR &s) {
    auto &c = dynamic_cast<SensorLaskoC &>(s);
    EXPECT_EQ(c.Speed(), 3);
    EXPECT_EQ(c.OutputMode(), 1);
    EXPECT_EQ(c.OutputTime(), 10);
    // 375 Hz at speed 3, time-controlled every 10 ms: 100 Hz.
    EXPECT_EQ(c.GetSamplerate(), 100.0);
  });
}

// What a caller reads back as IA_Samplerate and IA_Datarate: the speed's rate limited by the line
// from the open on, and by the output mode once one is set.
TEST(SensorLaskoC, ReportedRatesFollowTheLineAndTheOutputMode) {
  struct Case {
    const char *name;
    int32_t baud;
    int32_t outputTime;  // 0: not sent
    int32_t outputMode;  // -1: not sent
    double rate;
  };
  const Case cases[] = {
      {"just opened", 115200, 0, -1, 1500},
      {"just opened at 9600 baud", 9600, 0, -1, 375},
      {"time-controlled every 10 ms", 115200, 10, 1, 100},
      {"triggered", 115200, 0, 2, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    LaskoFixture f;
    ASSERT_EQ(f.Open({{"IP_Baudrate", c.baud}}), 0) << f.Error();
    if (c.outputTime > 0) {
      ASSERT_EQ(f.Command("Set_OutputTime", {{"SP_OutputTime", c.outputTime}}), 0) << f.Error();
    }
    if (c.outputMode >= 0) {
      ASSERT_EQ(f.Command("Set_OutputMode", {{"SP_OutputMode", c.outputMode}}), 0) << f.Error();
    }
    ASSERT_EQ(f.Command("Get_DrvSetting"), 0) << f.Error();
    EXPECT_EQ(f.Double("IA_Samplerate"), c.rate);
    EXPECT_EQ(f.Double("IA_Datarate"), c.rate);
  }
}

struct StreamCase {
  LaserSimulator::Link link;
  LaserSimulator::Format format;
};

class LaskoCStream : public ::testing::TestWithParam<StreamCase> {};

TEST_P(LaskoCStream, EveryValueSentArrivesScaled) {
  LaskoFixture f(23, GetParam().link);
  f.Sim().SetRate(20000);
  f.Sim().SetFormat(GetParam().format);
  ASSERT_EQ(f.Open(), 0) << f.Error();
  ASSERT_EQ(f.Command("Get_Info"), 0) << f.Error();
  if (GetParam().format == LaserSimulator::Format::Text) {
    ASSERT_EQ(f.Command("ASCII_Output", {{"SP_ASCII", 1}}), 0) << f.Error();
  }
  ASSERT_EQ(f.Command("Dat_Out_On"), 0) << f.Error();
  std::vector<int32_t> raw;
  std::vector<double> scaled;
  ASSERT_TRUE(f.Collect(3000, raw, scaled));
  for (int i = 0; i < 3000; ++i) {
    ASSERT_EQ(raw[i], f.Sim().ValueAt(i)) << i;
    ASSERT_DOUBLE_EQ(scaled[i], Scaled(raw[i], 10.0)) << i;
  }
  EXPECT_EQ(f.Error(), "");
}

TEST_P(LaskoCStream, StrayBytesCostNoFrameAndAreCountedExactly) {
  LaskoFixture f(23, GetParam().link);
  f.Sim().SetRate(20000);
  f.Sim().SetFormat(GetParam().format);
  ASSERT_EQ(f.Open(), 0) << f.Error();
  if (GetParam().format == LaserSimulator::Format::Text) {
    ASSERT_EQ(f.Command("ASCII_Output", {{"SP_ASCII", 1}}), 0) << f.Error();
  }
  ASSERT_EQ(f.Command("Dat_Out_On"), 0) << f.Error();
  std::vector<int32_t> all;
  std::vector<int32_t> raw;
  std::vector<double> scaled;
  // Stray bytes between frames: one that looks like a binary frame's first byte, one that does not,
  // and a short run (none of them a frame of its own).
  const std::string strays[] = {"\x85", "\x05", "\x05\x85"};
  int strayBytes = 0;
  for (const std::string &stray : strays) {
    ASSERT_TRUE(f.Collect(500, raw, scaled));
    all.insert(all.end(), raw.begin(), raw.end());
    f.Sim().InjectBytes(stray);
    strayBytes += static_cast<int>(stray.size());
  }
  ASSERT_TRUE(f.Collect(2000, raw, scaled));
  all.insert(all.end(), raw.begin(), raw.end());
  for (std::size_t i = 0; i < all.size(); ++i) ASSERT_EQ(all[i], f.Sim().ValueAt(i)) << i;
  const std::string error = f.Error();
  EXPECT_NE(error.find("sync lost: " + std::to_string(strayBytes) + " bytes"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Formats, LaskoCStream,
                         ::testing::Values(StreamCase{LaserSimulator::Link::Pty, LaserSimulator::Format::Binary},
                                           StreamCase{LaserSimulator::Link::Pty, LaserSimulator::Format::Text},
                                           StreamCase{LaserSimulator::Link::Tcp, LaserSimulator::Format::Binary}));

// Command and values share the line: a command drops the values waiting and those that arrive before
// its answer, without counting them as lost; the stream goes on undisturbed after the answer.
TEST(SensorLaskoC, ACommandDropsTheValuesBeforeItsAnswer) {
  LaskoFixture f;
  f.Sim().SetRate(2000);
  ASSERT_EQ(f.Open(), 0) << f.Error();
  ASSERT_EQ(f.Command("Dat_Out_On"), 0) << f.Error();
  std::vector<int32_t> raw;
  std::vector<double> scaled;
  ASSERT_TRUE(f.Collect(100, raw, scaled));
  int32_t waiting = 0;
  ASSERT_TRUE(testwait::WaitFor([&] { return DataAvail(f.Handle(), &waiting) == 0 && waiting >= 50; }));
  ASSERT_EQ(f.Command("Laser_On"), 0) << f.Error();
  ASSERT_TRUE(f.Collect(200, raw, scaled));
  // The first value after the command is one the sensor sent after those waiting (within the 2 s
  // the test allows; the sequence repeats only after 16368 values).
  const uint64_t oldest = 100 + static_cast<uint64_t>(waiting);
  uint64_t first = oldest;
  while (first < oldest + 4000 && f.Sim().ValueAt(first) != raw[0]) ++first;
  ASSERT_LT(first, oldest + 4000);
  for (int i = 0; i < 200; ++i) ASSERT_EQ(raw[i], f.Sim().ValueAt(first + i)) << i;
  EXPECT_EQ(f.Error(), "");
}

TEST(SensorLaskoC, AnswersThatGoWrongGiveTheirCodes) {
  struct Case {
    LaserSimulator::Fault fault;
    const char *command;
    bool checkNoAnswer;
    int code;
    const char *text;  // expected start of the error text ("" for none)
    LaserSimulator::Link link = LaserSimulator::Link::Pty;
  };
  using F = LaserSimulator::Fault;
  const Case cases[] = {
      {F::WrongCodeFirst, "Laser_On", false, 0, ""},
      {F::WrongCode, "Laser_On", false, -8,
       "-8 (ERR_TIMEOUT_READING_FROM_SENSOR): Waiting for 'LZR' at function KqSensor::OnReadAnswerError 'Laser_On'"},
      {F::WrongCodeFlood, "Laser_On", false, -21,
       "-21 (ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND): No answer to 'Laser_On' within"},
      {F::ErrorAnswer, "Laser_On", false, -16,
       "-16 (ERR_SENSOR_ANSWER_ERROR): SensorCommand (Laser_On) failed at sensor!\n"},
      {F::Silence, "Laser_On", false, -8,
       "-8 (ERR_TIMEOUT_READING_FROM_SENSOR): Waiting for 'LZR' at function KqSensor::OnReadAnswerError 'Laser_On'"},
      {F::Silence, "Laser_On", true, 0, ""},
      {F::Garbage, "Laser_On", true, 0, ""},
      {F::Garbage, "Laser_On", false, -8, "-8 (ERR_TIMEOUT_READING_FROM_SENSOR): Waiting for 'LZR'"},
      {F::Flood, "Laser_On", false, -8, "-8 (ERR_TIMEOUT_READING_FROM_SENSOR): Waiting for 'LZR'"},
      {F::BadEnd, "Laser_On", false, -15, "-15 (ERR_UNKNOWN_SENSOR_ANSWER): Answer does not end with 0x20200d0a"},
      {F::ShortAnswer, "Get_Settings", false, -17,
       "-17 (ERR_SENSOR_ANSWER_TOO_SHORT): Get_Settings answer has 2 payload words, 20 needed"},
      {F::ShortAnswer, "Get_Settings", false, -17,
       "-17 (ERR_SENSOR_ANSWER_TOO_SHORT): Get_Settings answer has 2 payload words, 20 needed",
       LaserSimulator::Link::Tcp},
      {F::ErrorAnswer, "Set_CIMode_LaskoC", false, -16,
       "-16 (ERR_SENSOR_ANSWER_ERROR): SensorCommand (Set_CIMode_LaskoC) failed at sensor!\n"},
      {F::Silence, "Set_CIMode_LaskoC", false, -8, "-8 (ERR_TIMEOUT_READING_FROM_SENSOR): Waiting for 'LZ'"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.command + std::string(" fault ") + std::to_string(static_cast<int>(c.fault)));
    LaskoFixture f(23, c.link);
    ASSERT_EQ(f.Open(), 0) << f.Error();
    f.Sim().SetFault(c.fault, 2);
    const int code = f.Command(c.command, {{"CP_SensorAnswerTimeout", 150}, {"CP_CheckNoSensorAnswer", c.checkNoAnswer ? 1 : 0}});
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(f.Error().rfind(c.text, 0), 0u);
    if (c.fault == F::ErrorAnswer) {
      EXPECT_EQ(f.Int("SA_ErrorNumber"), 2);
      EXPECT_EQ(f.String("SA_ErrorText"), c.command == std::string("Laser_On") ? "Incorrect parameter value" : "Command error");
    }
  }
}

TEST(SensorLaskoC, CommandsTheModelDoesNotKnowOrWithoutTheirParametersAreNotSent) {
  LaskoFixture f;
  ASSERT_EQ(f.Open(), 0) << f.Error();
  EXPECT_EQ(f.Command("Set_VideoMode"), ERR_UNKNOWN_SENSOR_COMMAND);
  EXPECT_EQ(f.Error(), "-14 (ERR_UNKNOWN_SENSOR_COMMAND): Set_VideoMode");
  EXPECT_EQ(f.Command("Set_Speed"), ERR_WRONG_PARAMETER);
  EXPECT_EQ(f.Error(), "-18 (ERR_WRONG_PARAMETER): Parameter 'SP_Speed' is missing!");
  EXPECT_EQ(f.Command("Set_OutputTime", {{"SP_OutputTime", 0}}), ERR_WRONG_PARAMETER);
  EXPECT_EQ(f.Error(), "-18 (ERR_WRONG_PARAMETER): Parameter 'SP_OutputTime' (0) is out of range (1 - 65535)!");
  ASSERT_EQ(f.Command("Laser_Off"), 0) << f.Error();
  const auto commands = f.Sim().Commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].code, 0x86);
}

TEST(SensorLaskoC, SetBaudrateSwitchesTheLineAfterTheAnswer) {
  LaskoFixture f;
  ASSERT_EQ(f.Open(), 0) << f.Error();
  EXPECT_EQ(f.Sim().LineBaudrate(), 115200);
  ASSERT_EQ(f.Command("Set_Baudrate", {{"SP_SensorBaudrate", 2}}), 0) << f.Error();
  EXPECT_EQ(f.Sim().SensorBaudrate(), 38400);
  EXPECT_EQ(f.Sim().LineBaudrate(), 38400);
  EXPECT_EQ(f.Int("IO_Baudrate"), 38400);
  EXPECT_EQ(f.Pauses(), std::vector<int>{800});
  // The sensor still answers at the new rate.
  ASSERT_EQ(f.Command("Get_Info"), 0) << f.Error();
  EXPECT_EQ(f.Sim().Commands().back().lineBaudrate, 38400);
}

TEST(SensorLaskoC, CompatibilityModeSwitchTalksAt38400AndReturnsToTheFormerRate) {
  LaskoFixture f;
  ASSERT_EQ(f.Open({{"IP_Baudrate", 57600}}), 0) << f.Error();
  // The short pause after sending waits for the sensor to have the frame, so its line rate is known.
  f.OnPause([&](int ms) {
    if (ms == 50) {
      EXPECT_TRUE(f.Sim().WaitForCommands(1, 5000));
    }
  });
  ASSERT_EQ(f.Command("Set_CIMode_LaskoC"), 0) << f.Error();
  const auto commands = f.Sim().Commands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_TRUE(commands[0].older);
  EXPECT_EQ(commands[0].code, 17);
  EXPECT_EQ(commands[0].lineBaudrate, 38400);
  EXPECT_EQ(f.Sim().LineBaudrate(), 57600);
  EXPECT_EQ(f.Int("IO_Baudrate"), 57600);
  EXPECT_EQ(f.Pauses(), (std::vector<int>{50, 1200}));
}

TEST(SensorLaskoC, SetDefaultResetsTheSettingsAndTheLine) {
  LaskoFixture f;
  ASSERT_EQ(f.Open({{"IP_Baudrate", 19200}}), 0) << f.Error();
  EXPECT_EQ(f.Int("IO_Baudrate"), 19200);  // the open's line rate, until the next command
  ASSERT_EQ(f.Command("Set_Speed", {{"SP_Speed", 2}}), 0) << f.Error();
  ASSERT_EQ(f.Command("Set_Default"), 0) << f.Error();
  EXPECT_EQ(f.Sim().LineBaudrate(), 115200);
  EXPECT_EQ(f.Int("IO_Baudrate"), 115200);
  EXPECT_EQ(f.Pauses(), (std::vector<int>{1600, 50, 1600}));
  ASSERT_EQ(f.Command("Get_DrvSetting"), 0) << f.Error();
  EXPECT_EQ(f.Int("IA_Speed"), 0);
  EXPECT_EQ(f.Int("IA_OutputTime"), 500);
  EXPECT_EQ(f.Int("IA_ASCII"), 1);
  EXPECT_EQ(f.Int("IA_DataOn"), 1);
}

}  // namespace
}  // namespace tavolix::testing

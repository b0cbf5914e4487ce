// The laser family's bytes and numbers as tables: command frames, answer checks, the settings
// reports, the frame search of every data layout, scaling with error values, and sample rates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devsim/Simulator.h"
#include "families/LaskoCommands.h"
#include "families/LaskoFrames.h"
#include "families/LaskoInfo.h"
#include "families/SensorLaskoA.h"
#include "families/SensorLaskoB.h"
#include "families/SensorLaskoC.h"
#include "families/SensorLaskoG.h"

namespace tavolix::testing {
namespace {

using Bytes = std::string;

Bytes B(std::initializer_list<int> bytes) {
  Bytes out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}

// A well-formed current answer to code with the payload words.
Bytes Answer(int code, int flags, const Bytes &payload) {
  Bytes a = "LZR";
  a += static_cast<char>('1' + (code >> 8));
  a += static_cast<char>(flags);
  a += static_cast<char>(code & 0xFF);
  a += '\0';
  a += static_cast<char>(payload.size() / 4 + 2);
  return a + payload + "  \r\n";
}

// Exposes the settings the tables vary.
template <class Model>
class Exposed : public Model {
 public:
  using KqSensor::m_ScaleErrorValues;
  void SetRange(double r) { this->m_Range = r; }
  void SetAscii(bool on) { this->m_Ascii = on; }
};
class TestLaskoC : public Exposed<SensorLaskoC> {
 public:
  using SensorLaskoC::m_OutputMode;
  using SensorLaskoC::m_OutputTime;
  using SensorLaskoC::m_Speed;
};

TEST(LaskoCommandFrames, BuiltByteExactFromTheCodeAndTheParameters) {
  struct Case {
    const char *command;
    std::vector<std::pair<const char *, double>> params;  // ints unless the name says TeachValue
    Bytes frame;
  };
  const Bytes head = "+++\rLZR1 ";
  const Case cases[] = {
      {"Set_Speed", {{"SP_Speed", 2}}, head + B({0x85, 0, 3, 0, 0, 0, 2})},
      {"Get_Video", {}, "+++\rLZR2" + B({0x10, 0x03, 0, 2})},
      {"Set_Av", {{"SP_AvType", 1}, {"SP_MedianIndex", 6}}, head + B({0x7F, 0, 4, 0, 0, 0, 1, 0, 0, 0, 7})},
      {"Set_Av", {{"SP_AvType", 0}, {"SP_MovingCount", 128}}, head + B({0x7F, 0, 4, 0, 0, 0, 0, 0, 0, 0, 128})},
      {"Set_OutputTime", {{"SP_OutputTime", 65535}}, head + B({0xF5, 0, 3, 0, 0, 0xFF, 0xFF})},
      {"Set_TeachValue",
       {{"SP_TeachValue1", 1.0}, {"SP_TeachValue2", 16368.0}},
       head + B({0xF9, 0, 4, 0x3F, 0x80, 0, 0, 0x46, 0x7F, 0xC0, 0})},
      {"Get_Info", {}, head + B({0x49, 0, 2})},
      {"Set_CIMode_LaskoC", {}, "+++\rLZ" + B({17, 0})},
  };
  for (const Case &c : cases) {
    TestLaskoC s;
    ParamExchange p;
    p.SetString("S_Command", c.command);
    for (const auto &[name, value] : c.params) {
      if (std::string(name).find("TeachValue") != std::string::npos)
        p.SetDouble(name, value);
      else
        p.SetInt(name, static_cast<int32_t>(value));
    }
    std::string text;
    ASSERT_EQ(s.BuildCommand(p, text), 0) << c.command;
    EXPECT_EQ(text, c.frame) << c.command;
  }
}

TEST(LaskoCommandFrames, CommandsAreFoundByNameAndModel) {
  EXPECT_EQ(lasko::CommandCode("Set_Speed", lasko::kModelC), 0x85);
  EXPECT_EQ(lasko::CommandCode("Set_Speed", lasko::kModelA), 0);
  EXPECT_EQ(lasko::CommandCode("set_speed", lasko::kModelC), 0);  // names compare exactly
  EXPECT_EQ(lasko::CommandCode("Transmit_Intensity", lasko::kModelG), 0x110);
  EXPECT_EQ(lasko::CommandCode("Get_Version", lasko::kModelC), 0);
  EXPECT_EQ(lasko::OlderCommandCode("Get_Info"), 12);
  EXPECT_EQ(lasko::OlderCommandCode("Set_Speed"), 0);
  // The older model builds the older frame with its parameter byte.
  SensorLaskoB b;
  ParamExchange p;
  p.SetString("S_Command", "Set_Median");
  p.SetInt("SP_Median_OnOff", 1);
  std::string text;
  ASSERT_EQ(b.BuildCommand(p, text), 0);
  EXPECT_EQ(text, "+++\rLZ" + B({16, 1, 1}));
}

TEST(LaskoAnswers, CurrentFormatChecksInTheirOrder) {
  struct Case {
    Bytes answer;
    int code;
    const char *text;
    int errorNumber;
  };
  const Bytes good = Answer(0x85, 0x80, "");
  Bytes noAnswerBit = good;
  noAnswerBit[4] = 0x00;
  Bytes badEnd = good;
  badEnd[11] = 0x0D;
  Bytes notLZR = good;
  notLZR[2] = 'X';
  const Case cases[] = {
      {good, 0, "", -1},
      {good.substr(0, 11), -17, "", -1},
      {Answer(0x85, 0x80, B({0, 0, 0, 1})).substr(0, 15), -17, "", -1},  // L says 16 bytes
      {notLZR, -15, "Answer does not start with 'LZR'", -1},
      {noAnswerBit, -15, "Answer bit not set", -1},
      {badEnd, -15, "Answer does not end with 0x20200d0a", -1},
      {Answer(0x85, 0xC0, B({0, 0, 0, 2})), -16, "", 2},
      {Answer(0x49, 0x80, ""), -21, "", -1},  // an answer to an earlier command
      {Answer(0x185, 0x80, ""), -21, "", -1},  // the high byte counts
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto v = lasko::CheckCurrentAnswer(cases[i].answer, 0x85);
    EXPECT_EQ(v.code, cases[i].code) << i;
    EXPECT_EQ(v.text, cases[i].text) << i;
    EXPECT_EQ(v.errorNumber, cases[i].errorNumber) << i;
  }
  EXPECT_EQ(lasko::CheckCurrentAnswer(Answer(0x4A, 0x80, B({1, 2, 3, 4, 5, 6, 7, 8})), 0x4A).payload,
            B({1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_STREQ(lasko::CurrentErrorText(2), "Incorrect parameter value");
  EXPECT_STREQ(lasko::CurrentErrorText(6), "Warning for averaging type and averaging number");
  EXPECT_STREQ(lasko::CurrentErrorText(7), "");
}

TEST(LaskoAnswers, OlderFormatChecksInTheirOrder) {
  struct Case {
    Bytes answer;
    int code;
    const char *text;
    int errorNumber;
  };
  const Case cases[] = {
      {B({'L', 'Z', 0x80 | 17, 0}), 0, "", -1},
      {B({'L', 'Z', 0x80 | 17}), -17, "", -1},
      {B({'L', 'Z', 0x80 | 17, 2, 0}), -17, "", -1},
      {B({'L', 'Y', 0x80 | 17, 0}), -15, "Answer does not start with 'LZ'", -1},
      {B({'L', 'Z', 17, 0}), -15, "Answer bit not set", -1},
      {B({'L', 'Z', 0xC0 | 17, 1, 3}), -16, "", 3},
      {B({'L', 'Z', 0x80 | 12, 0}), -21, "", -1},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto v = lasko::CheckOlderAnswer(cases[i].answer, 17);
    EXPECT_EQ(v.code, cases[i].code) << i;
    EXPECT_EQ(v.text, cases[i].text) << i;
    EXPECT_EQ(v.errorNumber, cases[i].errorNumber) << i;
  }
  EXPECT_STREQ(lasko::OlderErrorText(3), "Faulty number of parameters");
}

TEST(LaskoReports, InfoTextKeysBecomeTypedValues) {
  ParamExchange p;
  lasko::ParseInfoText(
      "Lasko C : LC-50\r\nMR: 50\r\nFilter Type: median\r\nFilter Number: 5\r\nAnlog Error: error value after "
      "cycles 12\r\nScanrate: 2000 Hz\r\nkey status: auto lock\r\n: no key\r\nplain line\r\nSerie: 7\r\n"
      "Teach value 1: 12.5\r\n"
      "Out Channel: digital\r\nthreshold: higher as standard\r\nColour: red \0\0",
      "Lasko C", p);
  int32_t i = 0;
  double d = 0;
  TCString s;
  EXPECT_TRUE(p.GetString("SA_Sensor", s) && s == "Lasko C");
  EXPECT_TRUE(p.GetString("SA_SensorType", s) && s == "LC-50");
  EXPECT_TRUE(p.GetDouble("SA_Range", d) && d == 50.0);
  EXPECT_TRUE(p.GetInt("SA_AvType", i) && i == 1);
  EXPECT_TRUE(p.GetInt("SA_MedianIndex", i) && i == 5);
  EXPECT_FALSE(p.GetInt("SA_MovingCount", i));
  EXPECT_TRUE(p.GetInt("SA_ErrorHandler", i) && i == 12);
  EXPECT_TRUE(p.GetInt("SA_Speed", i) && i == -1);  // a rate the model does not have
  EXPECT_TRUE(p.GetInt("SA_KeyLock", i) && i == 2);
  EXPECT_TRUE(p.GetDouble("SA_TeachValue1", d) && d == 12.5);
  EXPECT_TRUE(p.GetInt("SA_OutputType", i) && i == 1);
  EXPECT_TRUE(p.GetInt("SA_Threshold", i) && i == 2);
  EXPECT_TRUE(p.GetString("SA_plain line", s) && s.empty());
  EXPECT_TRUE(p.GetString("SA_Colour", s) && s == "red");
  // "Serie" is the older model's serial number line; here it is a line like any other.
  EXPECT_TRUE(p.GetString("SA_Serie", s) && s == "7");
  EXPECT_FALSE(p.GetString("SA_SerialNumber", s));
  EXPECT_EQ(p.Find("SA_"), -1);  // the line with an empty key is skipped
}

TEST(LaskoReports, SettingsWordsInTheirOrderAndAShortPayloadRefused) {
  auto words = [](std::initializer_list<uint32_t> ws) {
    Bytes b;
    for (uint32_t w : ws) b += B({int(w >> 24), int((w >> 16) & 0xFF), int((w >> 8) & 0xFF), int(w & 0xFF)});
    return b;
  };
  const Bytes payload = words({1, 0x3F800000, 0x40000000, 99, 1, 7, 3, 2, 1, 2, 250, 1, 1, 0, 2, 3, 20, 0, 0, 0, 9});
  for (bool withSpeed : {true, false}) {
    ParamExchange p;
    ASSERT_TRUE(lasko::ParseSettings(payload, withSpeed, p));
    int32_t i = 0;
    double d = 0;
    EXPECT_TRUE(p.GetInt("SA_OutputType", i) && i == 1);
    EXPECT_TRUE(p.GetDouble("SA_TeachValue1", d) && d == 1.0);
    EXPECT_TRUE(p.GetDouble("SA_TeachValue2", d) && d == 2.0);
    EXPECT_TRUE(p.GetInt("SA_ErrorHandler", i) && i == 99);
    EXPECT_TRUE(p.GetInt("SA_MedianIndex", i) && i == 7);
    EXPECT_EQ(p.GetInt("SA_Speed", i), withSpeed);
    EXPECT_TRUE(p.GetInt("SA_SensorBaudrate", i) && i == 2);
    EXPECT_TRUE(p.GetInt("SA_OutputTime", i) && i == 250);
    EXPECT_TRUE(p.GetInt("SA_Threshold", i) && i == 3);
    EXPECT_TRUE(p.GetDouble("SA_Range", d) && d == 20.0);
    EXPECT_TRUE(p.GetInt("SA_Reserved4", i) && i == 9);
  }
  ParamExchange p;
  EXPECT_TRUE(lasko::ParseSettings(payload.substr(0, 80), true, p));  // 20 words: no range
  double d = 0;
  EXPECT_FALSE(p.GetDouble("SA_Range", d));
  ParamExchange shortOne;
  EXPECT_FALSE(lasko::ParseSettings(payload.substr(0, 79), true, shortOne));
  EXPECT_EQ(shortOne.GetCount(), 0);
}

TEST(LaskoDataFrames, FrameStartsAreFoundBehindGarbageInEveryLayout) {
  struct Case {
    const char *layout;
    Bytes bytes;
    int start;     // where the first frame starts (-1: none)
    int32_t raw;   // its value
  };
  const Case cases[] = {
      {"binary", B({0x05, 0x85, 0x80, 0x7F}), 2, 0x7F},
      {"binary", B({0x80 | 0x3F, 0x78}), 0, 0x3F * 128 + 0x78},
      {"binary", B({0x81, 0x81, 0x81}), -1, 0},
      {"text", "7\r08184\r", 2, 8184},
      {"text", "1\r2\r3\r", -1, 0},
      {"three", B({0x40, 0x3F, 0x7F, 0x8F}), 1, 65535},
      {"three", B({0x3F, 0x80, 0x40}), -1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.layout) + " case");
    std::unique_ptr<SensorLZR> s;
    if (std::string(c.layout) == "three") {
      s = std::make_unique<SensorLaskoG>();
    } else {
      auto t = std::make_unique<TestLaskoC>();
      t->SetAscii(std::string(c.layout) == "text");
      s = std::move(t);
    }
    const auto *data = reinterpret_cast<const uint8_t *>(c.bytes.data());
    const int length = static_cast<int>(c.bytes.size());
    int offset = 0;
    const bool found = s->CheckFrameStart(data, length, offset);
    EXPECT_EQ(found, c.start >= 0);
    if (!found) {
      EXPECT_EQ(offset, length - s->GetFrameLength() + 1);  // every position looked at, once
      continue;
    }
    EXPECT_EQ(offset, c.start);
    int extra = 0;
    int at = offset;
    EXPECT_EQ(s->GetRawValue(data, at, extra), c.raw);
    EXPECT_EQ(at + s->GetFrameTrailerLength(), offset + s->GetFrameLength());
  }
}

TEST(LaskoScaling, ValidValuesAndErrorCodesByErrorMode) {
  struct Case {
    int32_t raw;
    double range;
    int mode;
    double expected;
  };
  const Case cases[] = {
      {8184, 10, 1, 5.0},
      {0, 10, 1, -0.1},
      {16367, 0, 1, 16367},  // no range: the raw value
      {16372, 10, 3, -2},
      {16370, 10, 3, -1},
      {16378, 10, 3, -5},
      {16371, 10, 3, -9999},
      {16372, 10, 2, -1.0},
      {16372, 10, 1, -1.0},  // no valid value yet
  };
  for (const Case &c : cases) {
    TestLaskoC s;
    s.SetRange(c.range);
    s.m_ScaleErrorValues = c.mode;
    EXPECT_DOUBLE_EQ(s.Scale(c.raw, 0, 0), c.expected) << c.raw << " mode " << c.mode;
  }
  // Mode 1 repeats the channel's last valid value.
  TestLaskoC s;
  s.SetRange(10);
  s.Scale(8184, 0, 0);
  EXPECT_DOUBLE_EQ(s.Scale(16374, 0, 0), 5.0);
  // The other models' scales.
  Exposed<SensorLaskoA> a;
  a.SetRange(10);
  EXPECT_DOUBLE_EQ(a.Scale(2048, 0, 0), (2048 * 1.02 / 4096 - 0.01) * 10);
  Exposed<SensorLaskoG> g;
  g.SetRange(10);
  g.m_ScaleErrorValues = 3;
  EXPECT_DOUBLE_EQ(g.Scale(65535, 1, 0), 100.0);  // the intensity channel
  EXPECT_DOUBLE_EQ(g.Scale(32760, 0, 0), (32760 * 1.02 / 65520 - 0.01) * 10);
  EXPECT_DOUBLE_EQ(g.Scale(65524, 0, 0), -2.0);
  Exposed<SensorLaskoB> b;  // option not 15: 12-bit values without error numbers
  b.SetRange(10);
  b.m_ScaleErrorValues = 3;
  EXPECT_DOUBLE_EQ(b.Scale(2047, 0, 0), (2047 - 40) * 10 / 4015.0);
  EXPECT_DOUBLE_EQ(b.Scale(4096, 0, 0), -9999);
}

TEST(LaskoSampleRate, SpeedLimitedByTheLineAndTheOutputMode) {
  struct Case {
    int baud;
    bool ascii;
    int speed, mode, time;
    double expected;
  };
  const Case cases[] = {
      {115200, false, 0, 0, 0, 1500},
      {9600, false, 0, 0, 0, 375},    // trunc(3.125) + 1 = 4
      {38400, true, 0, 0, 0, 500},    // text, 60 bits a value: trunc(2.34) + 1 = 3
      {115200, false, 4, 0, 0, 50},
      {115200, false, 0, 1, 10, 100},  // time-controlled every 10 ms
      {9600, false, 0, 1, 1, 375},     // 480 values a second fit the line, not 1000
      {115200, false, 0, 2, 10, 0},    // triggered
      {115200, false, 7, 0, 0, 0},     // no such speed
  };
  for (const Case &c : cases) {
    devsim::PtySimulator line;
    TestLaskoC s;
    ParamExchange p;
    p.SetString("IP_Interface", "RS232");
    p.SetString("IP_Port", line.SlavePath());
    p.SetInt("IP_Baudrate", c.baud);
    ASSERT_EQ(s.Open(p), 0);
    s.SetAscii(c.ascii);
    s.m_Speed = c.speed;
    s.m_OutputMode = c.mode;
    s.m_OutputTime = c.time;
    EXPECT_DOUBLE_EQ(s.GetSamplerate(), c.expected) << c.baud << " " << c.ascii << " " << c.speed << " " << c.mode;
  }
  // Without a line rate (a network socket has none, like a sensor not yet open) the speed is not
  // limited by the line, but the timed output still is by its period.
  struct Unlimited {
    int mode, time;
    double expected;
  };
  for (const Unlimited &c : {Unlimited{0, 0, 1500}, Unlimited{1, 10, 100}, Unlimited{1, 1, 1000}}) {
    TestLaskoC s;
    s.m_OutputMode = c.mode;
    s.m_OutputTime = c.time;
    EXPECT_DOUBLE_EQ(s.GetSamplerate(), c.expected) << "mode " << c.mode << ", every " << c.time << " ms";
  }
}

}  // namespace
}  // namespace tavolix::testing

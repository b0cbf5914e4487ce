// The sensor base through the exported functions: the open sequence and its refusals, the command
// loop with answers, silence and answers to other commands, the library's own commands, and the
// error texts.
#include <atomic>
#include <functional>
#include <thread>

#include "PtySensor.h"

namespace tavolix::testing {
namespace {

TEST(KqSensorOpen, InterfaceNamesAreCheckedCaseSensitivelyAndPerFamily) {
  struct Case {
    const char *kind;  // nullptr: not given
    int code;
    const char *text;
  };
  const Case cases[] = {
      {nullptr, -18, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_Interface' is missing!"},
      {"rs232", -10, "-10 (ERR_INTERFACE_NOT_SUPPORTED): Interface 'rs232' does not exist!"},
      {"TCP/IP", -10, "-10 (ERR_INTERFACE_NOT_SUPPORTED): Interface 'TCP/IP' is not supported for this sensor!"},
  };
  for (const Case &c : cases) {
    PtySensor s;
    if (c.kind) SetParameterString(s.Handle(), "IP_Interface", c.kind);
    EXPECT_EQ(OpenSensor(s.Handle()), c.code) << c.text;
    EXPECT_EQ(s.Error(), c.text);
  }
}

TEST(KqSensorOpen, OpenTwiceIsMinus11AndCloseIsIdempotent) {
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  EXPECT_EQ(s.Open(), ERR_ALREADY_OPEN);
  EXPECT_EQ(s.Error(), "-11 (ERR_ALREADY_OPEN): ");
  EXPECT_EQ(CloseSensor(s.Handle()), 0);
  EXPECT_EQ(CloseSensor(s.Handle()), 0);
  // A closed sensor opens again; the parameter store survived, the pruned inputs must be given anew.
  EXPECT_EQ(s.Open(), 0) << s.Error();
}

TEST(KqSensorOpen, MissingPortFailsTheOpenAndLeavesTheSensorClosed) {
  PtySensor s;
  SetParameterString(s.Handle(), "IP_Interface", "RS232");
  SetParameterString(s.Handle(), "IP_Port", "/nonexistent/port");
  EXPECT_EQ(OpenSensor(s.Handle()), ERR_CANNOT_OPEN);
  EXPECT_NE(s.Error().find("-2 (ERR_CANNOT_OPEN): At port '/nonexistent/port':"), std::string::npos);
  int32_t n;
  EXPECT_EQ(DataAvail(s.Handle(), &n), ERR_NOT_OPEN);
}

TEST(KqSensorOpen, DevicesThatDoNotExistHereLeaveTheSensorClosed) {
  for (const char *kind : {"KartoA", "KartoB", "USBIO", "DriverX_USB"}) {
    PtySensor s([](TestFamily &f) { f.m_AllowAnyInterface = true; });
    SetParameterString(s.Handle(), "IP_Interface", kind);
    SetParameterInt(s.Handle(), "IP_RingBufferSize", 512);
    EXPECT_EQ(OpenSensor(s.Handle()), ERR_CANNOT_OPEN) << kind;
    EXPECT_EQ(s.Error().rfind("-2 (ERR_CANNOT_OPEN): ", 0), 0u) << kind;
    int32_t n;
    EXPECT_EQ(DataAvail(s.Handle(), &n), ERR_NOT_OPEN) << kind;
  }
}

// An error the caller never fetched neither fails nor colours a later call; GetError still hands it
// out as the error of the last failed call.
TEST(KqSensorOutcome, EachCallReportsItsOwnOutcome) {
  struct Case {
    const char *name;
    std::function<int(PtySensor &)> fail;  // the failing call, its error left unfetched
    std::function<int(PtySensor &)> next;  // a call that must now succeed
    const char *pending;                   // start of what GetError then hands out
  };
  const Case cases[] = {
      {"open twice, close, open",
       [](PtySensor &s) {
         EXPECT_EQ(s.Open(), 0);
         return s.Open();
       },
       [](PtySensor &s) {
         EXPECT_EQ(CloseSensor(s.Handle()), 0);
         return s.Open();
       },
       "-11 (ERR_ALREADY_OPEN): "},
      {"corrected port",
       [](PtySensor &s) {
         SetParameterString(s.Handle(), "IP_Interface", "RS232");
         SetParameterString(s.Handle(), "IP_Port", "/nonexistent/port");
         return OpenSensor(s.Handle());
       },
       [](PtySensor &s) { return s.Open(); }, "-2 (ERR_CANNOT_OPEN): At port '/nonexistent/port':"},
      {"answered command after a failed poll",
       [](PtySensor &s) {
         EXPECT_EQ(s.Open(), 0);
         int32_t raw[2];
         return Poll(s.Handle(), raw, nullptr, 2);
       },
       [](PtySensor &s) { return s.Command("PING"); },
       "-13 (ERR_NO_SENSORDATA_AVAILABLE): At function Poll (2), available: 0"},
      {"close after a missing command name",
       [](PtySensor &s) {
         EXPECT_EQ(s.Open(), 0);
         return SensorCommand(s.Handle());
       },
       [](PtySensor &s) { return CloseSensor(s.Handle()); },
       "-18 (ERR_WRONG_PARAMETER): Parameter 'S_Command' is missing!"},
  };
  for (const Case &c : cases) {
    PtySensor s;
    EXPECT_NE(c.fail(s), 0) << c.name;
    EXPECT_EQ(c.next(s), 0) << c.name;
    EXPECT_EQ(s.Error().rfind(c.pending, 0), 0u) << c.name;
    EXPECT_EQ(s.Error(), "") << c.name;
  }
  // The sensor of the first case really is open again.
  PtySensor s;
  ASSERT_EQ(s.Open(), 0);
  ASSERT_EQ(s.Open(), ERR_ALREADY_OPEN);
  ASSERT_EQ(CloseSensor(s.Handle()), 0);
  ASSERT_EQ(s.Open(), 0);
  s.Peer().Send(PtyPeer::Frames(5, 2));
  EXPECT_TRUE(s.WaitAvail(2));
}

TEST(KqSensorCommand, AnsweredUnknownAndUnansweredCommands) {
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  EXPECT_EQ(s.Command("PING"), 0) << s.Error();
  EXPECT_EQ(s.Peer().CommandsSeen(), 1);
  uint32_t len = 0;
  EXPECT_EQ(GetParameterString(s.Handle(), "SA_CompleteAnswer", nullptr, &len), 0);
  EXPECT_EQ(len, 8u);  // "OK PING\r"

  EXPECT_EQ(s.Command("FOO"), ERR_UNKNOWN_SENSOR_COMMAND);
  EXPECT_EQ(s.Error(), "-14 (ERR_UNKNOWN_SENSOR_COMMAND): FOO");
  EXPECT_EQ(s.Peer().CommandsSeen(), 1);  // nothing was sent

  s.Peer().Mute(true);
  SetParameterInt(s.Handle(), "CP_SensorAnswerTimeout", 50);
  EXPECT_EQ(s.Command("PING"), ERR_TIMEOUT_READING_FROM_SENSOR);
  EXPECT_EQ(s.Error(),
            "-8 (ERR_TIMEOUT_READING_FROM_SENSOR): Waiting for 'OK ' at function KqSensor::OnReadAnswerError 'PING'");
  SetParameterInt(s.Handle(), "CP_SensorAnswerTimeout", 50);
  SetParameterInt(s.Handle(), "CP_CheckNoSensorAnswer", 1);
  EXPECT_EQ(s.Command("PING"), 0);
  EXPECT_EQ(s.Error(), "");

  SetParameterString(s.Handle(), "S_Command", "Cmd_Generic");
  EXPECT_EQ(SensorCommand(s.Handle()), ERR_WRONG_PARAMETER);
  EXPECT_EQ(s.Error(), "-18 (ERR_WRONG_PARAMETER): Parameter 'SP_CmdStr' is missing!");
  EXPECT_EQ(SensorCommand(s.Handle()), ERR_WRONG_PARAMETER);  // S_Command itself was pruned
  EXPECT_EQ(s.Error(), "-18 (ERR_WRONG_PARAMETER): Parameter 'S_Command' is missing!");
}

std::atomic<int64_t> g_Now{0};
// Every look at the clock moves it on by 100 ms, so a deadline passes after a few looks.
int64_t SteppingClock() { return g_Now += 100 * 1000000; }

TEST(KqSensorCommand, AnswersToOtherCommandsAreSkippedOnlyUntilTheDeadline) {
  PtySensor s([](TestFamily &f) { f.SetClockForTest(&SteppingClock); });
  ASSERT_EQ(s.Open(), 0) << s.Error();
  // A peer that keeps answering something else: without a deadline the loop would never end.
  s.Peer().AnswerWrongCommand(true);
  std::atomic<bool> flood{true};
  std::thread feeder([&] {
    const std::string other = "OK OTHER\r";
    while (flood) {
      s.Peer().Send(std::vector<uint8_t>(other.begin(), other.end()));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  });
  SetParameterInt(s.Handle(), "CP_SensorAnswerTimeout", 300);
  const int result = s.Command("PING");
  flood = false;
  feeder.join();
  EXPECT_EQ(result, ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND);
  EXPECT_EQ(s.Error(),
            "-21 (ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND): No answer to 'PING' within 1300 ms, only answers to "
            "other commands");
}

TEST(KqSensorCommand, OneSkippedAnswerThenTheRightOne) {
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  const std::string early = "OK OLD\r";
  s.Peer().Send(std::vector<uint8_t>(early.begin(), early.end()));
  // A stale answer waits before the command is sent; the ring and the driver queue are kept this time.
  SetParameterInt(s.Handle(), "IP_ClearRingBuffer", 0);
  SetParameterInt(s.Handle(), "IP_ClearReceiveBuffer", 0);
  EXPECT_EQ(s.Command("PING"), 0) << s.Error();
  s.With([](TestFamily &f) { EXPECT_EQ(f.m_Answers, 1); });
}

TEST(KqSensorCommand, SettingsChangedAndDriverSettings) {
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  int32_t v = -1;
  ASSERT_EQ(s.Command("SettingsChanged"), 0);
  ASSERT_EQ(GetParameterInt(s.Handle(), "IA_SettingsChanged", &v), 0);
  EXPECT_EQ(v, 1);
  ASSERT_EQ(s.Command("Get_DrvSetting"), 0) << s.Error();
  ASSERT_EQ(GetParameterInt(s.Handle(), "IA_RingBufferSize", &v), 0);
  EXPECT_EQ(v, 512);
  ASSERT_EQ(GetParameterInt(s.Handle(), "IA_DataOn", &v), 0);
  EXPECT_EQ(v, 0);
  ASSERT_EQ(s.Command("SettingsChanged"), 0);
  ASSERT_EQ(GetParameterInt(s.Handle(), "IA_SettingsChanged", &v), 0);
  EXPECT_EQ(v, 0);
  // Data arriving outside a command mean the sensor is sending: data-on and a settings change.
  s.Peer().Send(PtyPeer::Frames(0, 1));
  ASSERT_TRUE(s.WaitAvail(1));
  ASSERT_EQ(s.Command("SettingsChanged"), 0);
  ASSERT_EQ(GetParameterInt(s.Handle(), "IA_SettingsChanged", &v), 0);
  EXPECT_EQ(v, 1);
  // Use_Defaults takes the instance settings over.
  SetParameterInt(s.Handle(), "IP_ScaleErrorValues", 3);
  SetParameterDouble(s.Handle(), "IP_Range", 10.0);
  SetParameterInt(s.Handle(), "IP_CheckRingBufferOverflow", 0);
  ASSERT_EQ(s.Command("Use_Defaults"), 0) << s.Error();
  double d = 0;
  ASSERT_EQ(s.Command("Get_DrvSetting"), 0);
  ASSERT_EQ(GetParameterInt(s.Handle(), "IA_ScaleErrorValues", &v), 0);
  EXPECT_EQ(v, 3);
  ASSERT_EQ(GetParameterDouble(s.Handle(), "IA_Range", &d), 0);
  EXPECT_EQ(d, 10.0);
  ASSERT_EQ(GetParameterInt(s.Handle(), "IA_CheckRingBufferOverflow", &v), 0);
  EXPECT_EQ(v, 0);
  SetParameterInt(s.Handle(), "IP_ScaleErrorValues", 4);
  EXPECT_EQ(s.Command("Use_Defaults"), ERR_WRONG_PARAMETER);
  EXPECT_EQ(s.Error(), "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_ScaleErrorValues' (4) is out of range (1 - 3)!");
}

}  // namespace
}  // namespace tavolix::testing

namespace tavolix::testing {
namespace {

TEST(KqSensorConcurrency, ABusyInstanceDoesNotHoldUpCallsOnOthers) {
  PtySensor a, b;
  ASSERT_EQ(a.Open(), 0) << a.Error();
  a.Peer().Mute(true);
  std::atomic<bool> commandDone{false};
  // A command that waits for an answer that never comes.
  SetParameterInt(a.Handle(), "CP_SensorAnswerTimeout", 3000);
  SetParameterString(a.Handle(), "S_Command", "PING");
  std::thread slow([&] {
    SensorCommand(a.Handle());
    commandDone = true;
  });
  while (a.Peer().CommandsSeen() == 0) std::this_thread::yield();  // the command is under way
  // A second call on the busy instance waits for it...
  std::thread waiting([&] {
    int32_t n;
    DataAvail(a.Handle(), &n);
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // let it reach its wait
  // ...but calls on another instance go through meanwhile.
  int32_t v = 0;
  EXPECT_EQ(SetParameterInt(b.Handle(), "x", 1), 0);
  EXPECT_EQ(GetParameterInt(b.Handle(), "x", &v), 0);
  const int32_t c = CreateSensorInstance(kTestType);  // the registry is not held up either
  EXPECT_NE(c, 0);
  EXPECT_EQ(ReleaseSensorInstance(c), 0);
  EXPECT_FALSE(commandDone.load());
  const std::string answer = "OK PING\r";  // now let the command end
  a.Peer().Send(std::vector<uint8_t>(answer.begin(), answer.end()));
  slow.join();
  waiting.join();
}

}  // namespace
}  // namespace tavolix::testing

// The serial line against a simulator on a pseudo-terminal pair, and the process-wide timer.
#include "hw/HWRS232.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "devsim/Simulator.h"
#include "hw/MMTimer.h"
#include "support/ErrorCodes.h"
#include "../TestFiles.h"
#include "../TestWait.h"

using namespace tavolix;
using testfiles::TempFile;
using testwait::kDeadlineMs;
using testwait::WaitFor;
using testwait::ThreadsNamed;

namespace {


ParamExchange PortParams(const std::string &port) {
  ParamExchange p;
  p.SetString("IP_Interface", "RS232");
  p.SetString("IP_Port", port);
  p.SetInt("IP_RingBufferSize", 4096);
  return p;
}

// A line whose driver counters the test sets.
class CountedLine : public HWRS232 {
 public:
  LineCounters counters;
  bool hasCounters = true;

 protected:
  int FetchLineCounters(LineCounters &c) override {
    if (!hasCounters) return 1;
    c = counters;
    return 0;
  }
};

class SerialLine : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_Sim.Ok()); }
  void OpenAndApply(HWRS232 &hw, ParamExchange &p) {
    ASSERT_EQ(hw.Open(p), 0) << hw.Error().GetText();
    ASSERT_EQ(hw.ApplyParams(p), 0) << hw.Error().GetText();
  }
  devsim::PtySimulator m_Sim;
};

}  // namespace

TEST_F(SerialLine, BytesFromThePeerReachTheRingThroughTheTimer) {
  HWRS232 hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  OpenAndApply(hw, p);
  ASSERT_TRUE(m_Sim.Write(std::string("hello\0\r\n\x11\x13", 10)));
  ASSERT_TRUE(WaitFor([&] { return hw.Ring().Used() >= 10; }));
  uint8_t got[10];
  ASSERT_EQ(hw.Ring().Read(got, 10), 10);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(got), 10), std::string("hello\0\r\n\x11\x13", 10))
      << "raw mode: no translation, no flow control characters consumed";
  // More than one read chunk in one tick.
  const std::string big(5000, 'b');
  ASSERT_TRUE(m_Sim.Write(big));
  ASSERT_TRUE(WaitFor([&] { return hw.Ring().Used() + hw.Ring().Lost() >= 5000; }));
  EXPECT_EQ(hw.Ring().Used(), 4096);
  EXPECT_EQ(hw.Ring().Lost(), 5000 - 4096);
}

TEST_F(SerialLine, AppliedLineSettingsAreVisibleOnThePeerSide) {
  struct Case {
    int baud;
  } cases[] = {{9600}, {115200}, {691200}, {250000}};
  HWRS232 hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  ASSERT_EQ(hw.Open(p), 0);
  for (const Case &c : cases) {
    p.SetInt("IP_Baudrate", c.baud);
    ASSERT_EQ(hw.ApplyParams(p), 0) << hw.Error().GetText();
    EXPECT_EQ(m_Sim.Baudrate(), c.baud);
    EXPECT_EQ(hw.GetBaudrate(), c.baud);
    int32_t io = 0;
    ASSERT_TRUE(p.GetInt("IO_Baudrate", io));
    EXPECT_EQ(io, c.baud) << "IO_Baudrate is the rate the line runs at after the call";
  }
  EXPECT_TRUE(m_Sim.IsRaw());
  EXPECT_EQ(m_Sim.ByteSize(), 8);
  int32_t stop = -1, parity = -1, size = -1;
  EXPECT_TRUE(p.GetInt("IO_Stopbits", stop));
  EXPECT_TRUE(p.GetInt("IO_Parity", parity));
  EXPECT_TRUE(p.GetInt("IO_ByteSize", size));
  EXPECT_EQ(stop, 0);
  EXPECT_EQ(parity, 0);
  EXPECT_EQ(size, 8);
  EXPECT_FALSE(hw.ParamsChanged(p));
  p.SetInt("IP_Parity", 2);
  EXPECT_TRUE(hw.ParamsChanged(p));
}

TEST_F(SerialLine, InvalidSettingsAndUnopenedPortsFailWithTheirCodes) {
  HWRS232 hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  EXPECT_EQ(hw.ApplyParams(p), -3);
  EXPECT_EQ(hw.Error().GetText(), "-3 (ERR_NOT_OPEN): At function HWRS232::ApplyParams");
  EXPECT_EQ(hw.ClearBuffers(true), -3);
  EXPECT_EQ(hw.Error().GetText(), "-3 (ERR_NOT_OPEN): At function HWRS232::ClearBuffers");
  EXPECT_EQ(hw.CheckHWError(), -3);
  EXPECT_EQ(hw.Error().GetText(), "-3 (ERR_NOT_OPEN): At function HWRS232::CheckHWError");
  hw.Error().Clear();
  ASSERT_EQ(hw.Open(p), 0);
  p.SetInt("IP_ByteSize", 9);
  EXPECT_EQ(hw.ApplyParams(p), -4);
  EXPECT_EQ(hw.Error().GetText(), "-4 (ERR_APPLYING_PARAMS): SetCommState: Invalid argument");
  hw.Error().Clear();
  p.SetDouble("IP_ByteSize", 8.0);
  EXPECT_EQ(hw.ApplyParams(p), -18);
  EXPECT_EQ(hw.Error().GetText(), "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_ByteSize' is not of type int!");
}

TEST(SerialPort, OnlyTerminalsAreOpenedAndNothingElseIsTouched) {
  char dir[] = "/tmp/rs232XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string file = std::string(dir) + "/notaport";
  { std::ofstream(file) << "keep"; }
  const std::string fifo = std::string(dir) + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    std::string port;
    std::string text;
  } cases[] = {
      {"COM99", "-2 (ERR_CANNOT_OPEN): At port 'COM99': No such file or directory"},
      {file, "-2 (ERR_CANNOT_OPEN): At port '" + file + "': Inappropriate ioctl for device"},
      {fifo, "-2 (ERR_CANNOT_OPEN): At port '" + fifo + "': Inappropriate ioctl for device"},
      {dir, "-2 (ERR_CANNOT_OPEN): At port '" + std::string(dir) + "': Inappropriate ioctl for device"},
      {"/dev/null", "-2 (ERR_CANNOT_OPEN): At port '/dev/null': Inappropriate ioctl for device"},
  };
  for (const Case &c : cases) {
    HWRS232 hw;
    ParamExchange p = PortParams(c.port);
    EXPECT_EQ(hw.Open(p), -2) << c.port;
    EXPECT_EQ(hw.Error().GetText(), c.text);
    EXPECT_FALSE(hw.IsOpen());
  }
  std::ifstream in(file);
  std::string content;
  std::getline(in, content);
  EXPECT_EQ(content, "keep");
  HWRS232 hw;
  ParamExchange missing;
  missing.SetInt("IP_RingBufferSize", 4096);
  EXPECT_EQ(hw.Open(missing), -18);
  EXPECT_EQ(hw.Error().GetText(), "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_Port' is missing!");
  unlink(file.c_str());
  unlink(fifo.c_str());
  rmdir(dir);
}

TEST_F(SerialLine, ASecondOpenOfTheSameLineFails) {
  HWRS232 first, second;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  ASSERT_EQ(first.Open(p), 0);
  EXPECT_EQ(second.Open(p), -2);
  EXPECT_EQ(second.Error().GetText(),
            "-2 (ERR_CANNOT_OPEN): At port '" + m_Sim.SlavePath() + "': Device or resource busy");
  first.Close();
  EXPECT_EQ(second.Open(p), 0) << second.Error().GetText();
}

// The line is held exclusively while open, and given free again at close: a terminal that another
// descriptor keeps open (here the simulator's) would otherwise stay barred to every later open.
TEST_F(SerialLine, CloseEndsTheExclusiveHold) {
  const int probe = ::open(m_Sim.SlavePath().c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(probe, 0);
  auto exclusive = [&] {
    int flag = -1;
    EXPECT_EQ(::ioctl(probe, TIOCGEXCL, &flag), 0);
    return flag;
  };
  HWRS232 hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  ASSERT_EQ(hw.Open(p), 0) << hw.Error().GetText();
  EXPECT_EQ(exclusive(), 1);
  EXPECT_EQ(hw.Close(), 0);
  EXPECT_EQ(exclusive(), 0);
  ::close(probe);
}

TEST(SerialTimer, TwoOpenPortsShareOneTimerThreadThatEndsWithTheLast) {
  devsim::PtySimulator simA, simB;
  ASSERT_TRUE(simA.Ok() && simB.Ok());
  EXPECT_EQ(ThreadsNamed("MDLTimer"), 0);
  HWRS232 a, b;
  ParamExchange pa = PortParams(simA.SlavePath()), pb = PortParams(simB.SlavePath());
  ASSERT_EQ(a.Open(pa), 0);
  ASSERT_EQ(b.Open(pb), 0);
  EXPECT_EQ(MMTimer::Instance().CallbackCount(), 2);
  EXPECT_TRUE(MMTimer::Instance().IsRunning());
  EXPECT_EQ(ThreadsNamed("MDLTimer"), 1);
  a.Close();
  EXPECT_TRUE(MMTimer::Instance().IsRunning());
  EXPECT_EQ(ThreadsNamed("MDLTimer"), 1);
  // The remaining port is still served.
  ASSERT_TRUE(simB.Write("xyz"));
  ASSERT_TRUE(WaitFor([&] { return b.Ring().Used() == 3; }));
  b.Close();
  EXPECT_FALSE(MMTimer::Instance().IsRunning());
  EXPECT_EQ(MMTimer::Instance().CallbackCount(), 0);
  EXPECT_EQ(ThreadsNamed("MDLTimer"), 0);
  // And it starts again for the next port.
  ASSERT_EQ(a.Open(pa), 0);
  EXPECT_EQ(ThreadsNamed("MDLTimer"), 1);
  a.Close();
  EXPECT_EQ(ThreadsNamed("MDLTimer"), 0);
}

namespace {
std::atomic<int> g_Calls{0};
void CountCall(void *) { g_Calls++; }
}  // namespace

TEST(SerialTimer, CallbacksAreCalledUntilRemovedAndUnknownRemovalFails) {
  MMTimer &timer = MMTimer::Instance();
  int tag = 0;
  ASSERT_EQ(timer.AddCallback(&CountCall, &tag), 0);
  ASSERT_TRUE(WaitFor([] { return g_Calls.load() >= 3; }));
  EXPECT_EQ(timer.RemoveCallback(&CountCall, &tag), 0);
  const int after = g_Calls.load();
  EXPECT_EQ(timer.RemoveCallback(&CountCall, &tag), -5);
  EXPECT_EQ(g_Calls.load(), after) << "no call after the removal returned";
  EXPECT_FALSE(timer.IsRunning());
}

TEST_F(SerialLine, CommandsReachThePeerInPackets) {
  HWRS232 hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  p.SetInt("IP_MaxPacketSize", 4);
  OpenAndApply(hw, p);
  ParamExchange cmd;
  EXPECT_EQ(hw.SendCmdToSensor(cmd), -18);
  EXPECT_EQ(hw.Error().GetText(), "-18 (ERR_WRONG_PARAMETER): Parameter 'SP_CmdStr' is missing!");
  hw.Error().Clear();
  cmd.SetString("SP_CmdStr", std::string("ID?\0\r\nabcd", 10));
  EXPECT_EQ(hw.SendCmdToSensor(cmd), 0) << hw.Error().GetText();
  ASSERT_TRUE(m_Sim.WaitForBytes(10, kDeadlineMs));
  EXPECT_EQ(m_Sim.Take(), std::string("ID?\0\r\nabcd", 10));
}

TEST_F(SerialLine, AnsweringSimulatorRoundTrip) {
  m_Sim.Start([](const std::string &in) { return in.find('\r') != std::string::npos ? std::string("OK\r") : ""; });
  HWRS232 hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  OpenAndApply(hw, p);
  ParamExchange cmd;
  cmd.SetString("SP_CmdStr", "PING\r");
  ASSERT_EQ(hw.PrepareSending(cmd), 0);
  ASSERT_EQ(hw.SendCmdToSensor(cmd), 0);
  const uint8_t cr[] = {'\r'};
  int at = -1;
  ASSERT_EQ(hw.WaitForPattern(cr, 1, false, TCExactTimeDiff(kDeadlineMs), &at), 0);
  EXPECT_EQ(at, 2);
  m_Sim.Stop();
}

TEST_F(SerialLine, AHangUpIsReportedOnceAndThenLeftAlone) {
  HWRS232 hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  OpenAndApply(hw, p);
  m_Sim.HangUp();
  ASSERT_TRUE(WaitFor([&] { return hw.Error().GetCode() != 0; }));
  EXPECT_EQ(hw.Error().GetCode(), -9);
  EXPECT_EQ(hw.Error().GetText().rfind("-9 (ERR_READING_SENSOR_DATA): ReadFile:", 0), 0u) << hw.Error().GetText();
  hw.Error().Clear();
  const uint64_t ticks = MMTimer::Instance().TickCount();
  ASSERT_TRUE(WaitFor([&] { return MMTimer::Instance().TickCount() >= ticks + 5; }));
  EXPECT_EQ(hw.Error().GetCode(), 0) << "reported once, not again on every tick";
  EXPECT_EQ(hw.Close(), 0);
}

TEST_F(SerialLine, LineErrorsFromTheDriverCountersAreReportedOnce) {
  CountedLine hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  OpenAndApply(hw, p);
  EXPECT_EQ(hw.CheckHWError(), 0);
  hw.counters.frame = 1;
  EXPECT_EQ(hw.CheckHWError(), -7);
  EXPECT_EQ(hw.Error().GetText(), "-7 (ERR_HW_COMMUNICATION): CE_FRAME: The hardware detected a framing error.\r\n");
  EXPECT_EQ(hw.CheckHWError(), -7) << "a code already set is returned";
  hw.Error().Clear();
  EXPECT_EQ(hw.CheckHWError(), 0) << "the flags were reset by the fetch";
  hw.counters.brk = 2;
  hw.counters.parity = 1;
  hw.counters.overrun = 3;
  EXPECT_EQ(hw.CheckHWError(), -7);
  EXPECT_EQ(hw.Error().GetText(),
            "-7 (ERR_HW_COMMUNICATION): CE_BREAK: The hardware detected a break condition.\r\n"
            "CE_OVERRUN: A character-buffer overrun has occurred. The next character is lost.\r\n"
            "CE_RXPARITY: The hardware detected a parity error.\r\n");
  hw.Error().Clear();
  hw.hasCounters = false;
  EXPECT_EQ(hw.CheckHWError(), 0);
  // A real pseudo-terminal keeps no counters: no error.
  HWRS232 plain;
  devsim::PtySimulator other;
  ParamExchange q = PortParams(other.SlavePath());
  ASSERT_EQ(plain.Open(q), 0);
  EXPECT_EQ(plain.CheckHWError(), 0);
}

TEST_F(SerialLine, WithoutTimerAndThreadTheAnswerHelpersReadTheLineThemselves) {
  HWRS232 hw;
  ParamExchange p = PortParams(m_Sim.SlavePath());
  p.SetInt("CP_TimerActive", 0);
  p.SetInt("CP_ThreadActive", 0);
  OpenAndApply(hw, p);
  ASSERT_TRUE(m_Sim.Write("ANSWER\r"));
  uint8_t got[7];
  int read = 0;
  ASSERT_EQ(hw.ReadData(got, 7, read, TCExactTimeDiff(kDeadlineMs)), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(got), 7), "ANSWER\r");
}

TEST_F(SerialLine, ReceivedAndSentBytesAreDumpedIntoTheOwnersLog) {
  const TempFile file("rs232log");
  ASSERT_TRUE(file.Ok());
  TCLogFile log;
  ASSERT_TRUE(log.Open(LOGTYPE_LOW | LOGTYPE_ERROR, LOGLEVEL_TRACE | LOGLEVEL_DATA | LOGLEVEL_ERROR, file.Path(), false, false));
  {
    HWRS232 hw;
    hw.SetLog(&log);
    ParamExchange p = PortParams(m_Sim.SlavePath());
    p.SetInt("IP_Baudrate", 19200);
    OpenAndApply(hw, p);
    ASSERT_TRUE(m_Sim.Write("in"));
    ASSERT_TRUE(WaitFor([&] { return hw.Ring().Used() == 2; }));
    ParamExchange cmd;
    cmd.SetString("SP_CmdStr", "out");
    ASSERT_EQ(hw.SendCmdToSensor(cmd), 0);
    p.SetInt("IP_TimerResolution", 0);
    ASSERT_EQ(hw.ApplyParams(p), 0);
    EXPECT_EQ(hw.GetTimerResolution(), 1) << "0 asks for the smallest period";
    hw.ClearBuffers(false);
    EXPECT_EQ(hw.ApplyParams(p), 0);
  }
  log.Close();
  const std::string all = file.Contents();
  EXPECT_NE(all.find(", Low type   , Data     , HWRS232::ReadRS232, <r:2>in\r\n"), std::string::npos) << all;
  EXPECT_NE(all.find(", Low type   , Data     , HWRS232::SendCmdToSensor, <s:3>out\r\n"), std::string::npos);
  EXPECT_NE(all.find(", Low type   , Trace    , HWRS232::ApplyParams, m_Baudrate= 19200\r\n"), std::string::npos);
  EXPECT_NE(all.find("m_TimerResolution= 1 (0)"), std::string::npos);
}

// The base interface: the open and apply steps every kind shares, chunked sending, the answer helpers.
#include "hw/HWInterface.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "support/ErrorCodes.h"

using namespace tavolix;

namespace {

// The base behaviour plus a recording writer.
class BareInterface : public HWInterface {
 public:
  ~BareInterface() override { Close(); }
  int Send(const std::vector<uint8_t> &bytes) { return SendChunked(bytes.data(), static_cast<int>(bytes.size())); }
  void Feed(const std::vector<uint8_t> &bytes) { HandReceived(bytes.data(), static_cast<int>(bytes.size())); }
  std::vector<int> chunks, pauses;
  int failAtChunk = -1;

 protected:
  int WriteChunk(const uint8_t *, int length) override {
    if (static_cast<int>(chunks.size()) == failAtChunk)
      return m_Error.Error_SetText(ERR_SEND_CMD_TO_SENSOR, "WriteFile: injected");
    chunks.push_back(length);
    return 0;
  }
  void PacketPause(int ms) override { pauses.push_back(ms); }
};

std::atomic<int64_t> g_Now{0};
int64_t FakeNow() { return g_Now.load(); }

ParamExchange OpenParams(int ringSize = 1024) {
  ParamExchange p;
  p.SetInt("IP_RingBufferSize", ringSize);
  return p;
}

}  // namespace

TEST(HWInterface, OpenNeedsARingBufferSizeInRange) {
  struct Case {
    bool given;
    int size;
    int rc;
    const char *text;
  } cases[] = {
      {false, 0, -18, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_RingBufferSize' is missing!"},
      {true, 100, -18, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_RingBufferSize' (100) is out of range (512 - 10485760)!"},
      {true, 10485761, -18, "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_RingBufferSize' (10485761) is out of range (512 - 10485760)!"},
      {true, 512, 0, ""},
  };
  for (const Case &c : cases) {
    BareInterface hw;
    ParamExchange p;
    if (c.given) p.SetInt("IP_RingBufferSize", c.size);
    EXPECT_EQ(hw.Open(p), c.rc) << c.size;
    EXPECT_EQ(hw.Error().GetText(), c.text);
    EXPECT_EQ(hw.IsOpen(), c.rc == 0);
    if (c.rc == 0) {
      EXPECT_EQ(hw.Ring().Capacity(), c.size);
    }
  }
}

TEST(HWInterface, OpenTakesReadModesAndApplyParamsReportsAndTakesOver) {
  BareInterface hw;
  ParamExchange p = OpenParams();
  p.SetInt("CP_TimerActive", 0);
  ASSERT_EQ(hw.Open(p), 0);
  EXPECT_FALSE(hw.TimerReading());
  EXPECT_TRUE(hw.ThreadReading());
  EXPECT_EQ(hw.Open(p), 0) << "a second open changes nothing";

  p.SetInt("IP_MaxPacketSize", 4);
  p.SetInt("IP_PacketDelay", 10);
  EXPECT_TRUE(hw.ParamsChanged(p));
  ASSERT_EQ(hw.ApplyParams(p), 0);
  int32_t v = 0;
  EXPECT_TRUE(p.GetInt("IO_MaxPacketSize", v));
  EXPECT_EQ(v, 4) << "IO_ values are those in use after the call";
  EXPECT_EQ(hw.GetMaxPacketSize(), 4);
  EXPECT_EQ(hw.GetPacketDelay(), 10);
  EXPECT_FALSE(hw.ParamsChanged(p));

  p.SetInt("IP_MaxPacketSize", 0);
  EXPECT_EQ(hw.ApplyParams(p), -18);
  EXPECT_EQ(hw.Error().GetText(),
            "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_MaxPacketSize' (0) is out of range (1 - 2147483647)!");
  EXPECT_EQ(hw.GetMaxPacketSize(), 4);
  EXPECT_EQ(hw.Close(), 0);
  EXPECT_FALSE(hw.IsOpen());
}

TEST(HWInterface, CommandsAreWrittenInPacketsWithPauses) {
  BareInterface hw;
  ParamExchange p = OpenParams();
  ASSERT_EQ(hw.Open(p), 0);
  p.SetInt("IP_MaxPacketSize", 4);
  p.SetInt("IP_PacketDelay", 10);
  ASSERT_EQ(hw.ApplyParams(p), 0);
  EXPECT_EQ(hw.Send(std::vector<uint8_t>(10, 'x')), 0);
  EXPECT_EQ(hw.chunks, (std::vector<int>{4, 4, 2}));
  EXPECT_EQ(hw.pauses, (std::vector<int>{10, 10, 10}));
  hw.chunks.clear();
  hw.failAtChunk = 1;
  EXPECT_EQ(hw.Send(std::vector<uint8_t>(10, 'x')), -5);
  EXPECT_EQ(hw.chunks, (std::vector<int>{4}));
}

TEST(HWInterface, BaseOperationsOfTheFixedTable) {
  BareInterface hw;
  ParamExchange p;
  EXPECT_EQ(hw.SendCmdToSensor(p), -1);
  EXPECT_EQ(hw.Error().GetText(), "-1 (ERR_FUNCTION_NOT_SUPPORTED): HWInterface::SendCmdToSensor (BYTE *sBuf, int sLen)");
  TCString answer;
  EXPECT_EQ(hw.ReadAnswerFromSensor(answer, 1, 1), -1);
  EXPECT_EQ(hw.Error().GetText(),
            "-1 (ERR_FUNCTION_NOT_SUPPORTED): HWInterface::ReadAnswerFromSensor (TCString &answer, int "
            "answerLen, int answerTimeout)");
  EXPECT_EQ(hw.CheckHWError(), -1);
  EXPECT_EQ(hw.GetBaudrate(), 0);
  EXPECT_EQ(hw.ReadAnswerDone(p), 0);
}

TEST(HWInterface, PrepareSendingClearsTheRingUnlessTold) {
  BareInterface hw;
  ParamExchange p = OpenParams();
  ASSERT_EQ(hw.Open(p), 0);
  hw.Feed({1, 2, 3});
  p.SetInt("IP_ClearRingBuffer", 0);
  hw.PrepareSending(p);
  EXPECT_EQ(hw.Ring().Used(), 3);
  p.SetInt("IP_ClearRingBuffer", 1);
  hw.PrepareSending(p);
  EXPECT_EQ(hw.Ring().Used(), 0);
}

TEST(HWInterface, AnswerHelpersWaitForBytesFromAnotherThread) {
  BareInterface hw;
  ParamExchange p = OpenParams();
  ASSERT_EQ(hw.Open(p), 0);
  std::thread feeder([&] { hw.Feed({'x', 'x', 'O', 'K', '\r', 'E', 'R', 'R', '\r'}); });
  const TCExactTimeDiff generous(30000.0);
  int at = -1;
  const uint8_t cr[] = {'\r'};
  ASSERT_EQ(hw.WaitForPattern(cr, 1, true, generous, &at), 0);
  feeder.join();
  EXPECT_EQ(at, 4);
  EXPECT_EQ(hw.Ring().Used(), 5) << "bytes before the pattern discarded";
  const TCString patterns[] = {"ERR", "\r"};
  int which = -1, behind = -1;
  ASSERT_EQ(hw.WaitForAnyPattern(patterns, 2, which, behind, generous), 0);
  EXPECT_EQ(which, 1) << "the earliest occurrence wins";
  EXPECT_EQ(behind, 1);
  uint8_t peek[3] = {};
  ASSERT_EQ(hw.PeekData(peek, 3, 1, generous), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(peek), 3), "ERR");
  uint8_t got[5] = {};
  int read = 0;
  ASSERT_EQ(hw.ReadData(got, 5, read, generous), 0);
  EXPECT_EQ(read, 5);
  EXPECT_EQ(std::string(reinterpret_cast<char *>(got), 5), "\rERR\r");
}

TEST(HWInterface, AnswerHelpersGiveMinus8WhenTheDeadlineHasPassed) {
  g_Now = 5'000'000'000;
  TCExactTimeDiff::SetClockForTest(&FakeNow);
  BareInterface hw;
  ParamExchange p = OpenParams();
  ASSERT_EQ(hw.Open(p), 0);
  hw.Feed({'a', 'b'});
  const TCExactTimeDiff deadline(50.0);
  g_Now += 51'000'000;
  uint8_t buf[4];
  int read = 0;
  EXPECT_EQ(hw.ReadData(buf, 4, read, deadline), -8);
  EXPECT_EQ(read, 2) << "what was there is consumed";
  EXPECT_EQ(hw.PeekData(buf, 1, 0, deadline), -8);
  const uint8_t z[] = {'z'};
  EXPECT_EQ(hw.WaitForPattern(z, 1, false, deadline), -8);
  const TCString patterns[] = {"q"};
  int which = 0, behind = 0;
  EXPECT_EQ(hw.WaitForAnyPattern(patterns, 1, which, behind, deadline), -8);
  EXPECT_EQ(hw.Error().GetCode(), 0) << "the caller decides whether a missing answer is an error";
  TCExactTimeDiff::SetClockForTest(nullptr);
}

// The measured-data path through the exported functions, with the test family's three-byte frames
// arriving from a pty peer: counting, oldest-first transfer, newest-first polling, garbage and
// overflow accounting, the data timeout on a fake clock, the data-available eventfd and clearing.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <climits>
#include <cstdint>
#include <vector>

#include "../sensor/PtySensor.h"

namespace tavolix::testing {
namespace {

std::atomic<int64_t> g_FakeNow{0};
int64_t FakeNow() { return g_FakeNow.load(); }
void AdvanceMs(int ms) { g_FakeNow += int64_t{ms} * 1000000; }

TEST(DataPath, CountTransferOldestPollNewest) {
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  s.Peer().Send(PtyPeer::Frames(100, 10));
  ASSERT_TRUE(s.WaitAvail(10));

  int32_t raw[8] = {};
  double scaled[8] = {};
  int32_t read = -1;
  ASSERT_EQ(TransferData(s.Handle(), raw, scaled, 4, &read), 0);
  EXPECT_EQ(read, 4);
  EXPECT_EQ(std::vector<int32_t>(raw, raw + 4), (std::vector<int32_t>{100, 101, 102, 103}));
  EXPECT_DOUBLE_EQ(scaled[3], 0.103);
  EXPECT_EQ(s.Avail(), 6);

  ASSERT_EQ(Poll(s.Handle(), raw, scaled, 1), 0);
  EXPECT_EQ(raw[0], 109);
  EXPECT_DOUBLE_EQ(scaled[0], 0.109);
  ASSERT_EQ(Poll(s.Handle(), raw, nullptr, 3), 0);
  EXPECT_EQ(std::vector<int32_t>(raw, raw + 3), (std::vector<int32_t>{107, 108, 109}));
  EXPECT_EQ(s.Avail(), 6);

  EXPECT_EQ(Poll(s.Handle(), raw, scaled, 7), ERR_NO_SENSORDATA_AVAILABLE);
  EXPECT_EQ(s.Error(), "-13 (ERR_NO_SENSORDATA_AVAILABLE): At function Poll (7), available: 6");

  // Both arrays absent: everything waiting is dropped.
  ASSERT_EQ(TransferData(s.Handle(), nullptr, nullptr, 0, &read), 0);
  EXPECT_EQ(read, 0);
  EXPECT_EQ(s.Avail(), 0);
}

TEST(DataPath, WholeFramesOnlyWithTwoValuesPerFrame) {
  PtySensor s([](TestFamily &f) { f.m_ValuesPerFrame = 2; });
  ASSERT_EQ(s.Open(), 0) << s.Error();
  s.Peer().Send(PtyPeer::Frames(1, 6));  // three frames of two values
  ASSERT_TRUE(s.WaitAvail(6));
  int32_t raw[8] = {};
  int32_t read = 0;
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 5, &read), 0);
  EXPECT_EQ(read, 4);
  EXPECT_EQ(std::vector<int32_t>(raw, raw + 4), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(s.Avail(), 2);
  // Poll of an odd count takes the newest whole frames and hands out as many values as asked.
  ASSERT_EQ(Poll(s.Handle(), raw, nullptr, 1), 0);
  EXPECT_EQ(raw[0], 5);
}

TEST(DataPath, GarbageIsSilentAfterOpenAndCountedAfterTheFirstTransfer) {
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  std::vector<uint8_t> bytes = {0xC1, 0xC2};  // two bytes that start no frame
  const auto frames = PtyPeer::Frames(10, 3);
  bytes.insert(bytes.end(), frames.begin(), frames.end());
  s.Peer().Send(bytes);
  ASSERT_TRUE(s.WaitAvail(3));
  int32_t raw[8];
  int32_t read = 0;
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 8, &read), 0);
  EXPECT_EQ(read, 3);
  EXPECT_EQ(raw[0], 10);
  EXPECT_EQ(s.Error(), "");  // discarded silently

  s.Peer().Send(bytes);
  ASSERT_TRUE(s.WaitAvail(3));
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 8, &read), 0);
  EXPECT_EQ(read, 3);
  EXPECT_EQ(s.Error(), "-23 (ERR_OVERFLOW): Ringbuffer overflow: 0 bytes, sync lost: 2 bytes, complete: 0 values.");
  EXPECT_EQ(s.Error(), "");
}

// Stray bytes cost at most the frames they hit: every undamaged frame is counted and delivered
// (newest by Poll, oldest first by TransferData), and exactly the bytes skipped are reported.
TEST(DataPath, StrayBytesCostOnlyTheFramesTheyHit) {
  struct Case {
    const char *name;
    int frames;                 // frames sent, raw values 100, 101, ...
    std::vector<int> at;        // stream offsets (in the undisturbed stream) where a stray byte goes in
    uint8_t stray;
    std::vector<int> damaged;   // frames that cannot survive
    int skipped;                // bytes the frame search must pass over
  };
  const Case cases[] = {
      {"one byte between two frames", 12, {15}, 0xC5, {}, 1},
      {"one byte that looks like a frame's first byte", 12, {15}, 0x05, {}, 1},
      {"one byte inside a frame", 12, {19}, 0xC5, {6}, 4},
      {"a burst between two frames", 12, {9, 9, 9, 9, 9, 9, 9}, 0xFF, {}, 7},
      {"bytes spread over a long stream", 3000, {3, 2000, 4095, 4096, 6000, 7001}, 0xC0, {666, 1365, 2333}, 15},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    PtySensor s;
    ASSERT_EQ(s.Open(32768), 0) << s.Error();
    // A first transfer: from now on sync losses are reported.
    s.Peer().Send(PtyPeer::Frames(1, 1));
    ASSERT_TRUE(s.WaitAvail(1));
    std::vector<int32_t> raw(4000);
    std::vector<double> scaled(4000);
    int32_t read = 0;
    ASSERT_EQ(TransferData(s.Handle(), raw.data(), nullptr, 1, &read), 0);

    std::vector<uint8_t> stream = PtyPeer::Frames(100, c.frames);
    for (auto it = c.at.rbegin(); it != c.at.rend(); ++it) stream.insert(stream.begin() + *it, c.stray);
    std::vector<int32_t> expected;
    for (int i = 0; i < c.frames; ++i)
      if (std::find(c.damaged.begin(), c.damaged.end(), i) == c.damaged.end()) expected.push_back(100 + i);
    const int n = static_cast<int>(expected.size());
    s.Peer().Send(stream);
    ASSERT_TRUE(s.WaitAvail(n));

    ASSERT_EQ(Poll(s.Handle(), raw.data(), scaled.data(), 1), 0) << s.Error();
    EXPECT_EQ(raw[0], expected.back());
    EXPECT_DOUBLE_EQ(scaled[0], expected.back() / 1000.0);
    ASSERT_EQ(Poll(s.Handle(), raw.data(), nullptr, n), 0) << s.Error();
    EXPECT_EQ(std::vector<int32_t>(raw.begin(), raw.begin() + n), expected);
    EXPECT_EQ(s.Error(), "");  // polling consumes nothing and reports nothing

    ASSERT_EQ(TransferData(s.Handle(), raw.data(), scaled.data(), static_cast<int32_t>(raw.size()), &read), 0);
    ASSERT_EQ(read, n);
    EXPECT_EQ(std::vector<int32_t>(raw.begin(), raw.begin() + n), expected);
    EXPECT_DOUBLE_EQ(scaled[n - 1], expected.back() / 1000.0);
    EXPECT_EQ(s.Error(), "-23 (ERR_OVERFLOW): Ringbuffer overflow: 0 bytes, sync lost: " + std::to_string(c.skipped) +
                             " bytes, complete: " + std::to_string(c.skipped / 3) + " values.");
    EXPECT_EQ(s.Avail(), 0);
  }
}

TEST(DataPath, TransferInPiecesAroundAStrayByteLosesNothing) {
  // A transfer that ends just before a stray byte, and one that ends just after it: the frame behind
  // the byte is neither cut nor lost.
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  s.Peer().Send(PtyPeer::Frames(1, 1));
  ASSERT_TRUE(s.WaitAvail(1));
  int32_t raw[8];
  int32_t read = 0;
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 1, &read), 0);
  std::vector<uint8_t> stream = PtyPeer::Frames(10, 6);
  stream.insert(stream.begin() + 6, 0xD0);  // after the second frame
  s.Peer().Send(stream);
  ASSERT_TRUE(s.WaitAvail(6));
  std::vector<int32_t> got;
  for (int32_t piece : {2, 1, 3}) {
    ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, piece, &read), 0);
    ASSERT_EQ(read, piece);
    got.insert(got.end(), raw, raw + piece);
  }
  EXPECT_EQ(got, (std::vector<int32_t>{10, 11, 12, 13, 14, 15}));
  EXPECT_EQ(s.Error(), "-23 (ERR_OVERFLOW): Ringbuffer overflow: 0 bytes, sync lost: 1 bytes, complete: 0 values.");
}

TEST(DataPath, RepeatedPollsFollowTheStreamThroughStrayBytesOverflowAndClearing) {
  // A caller that only polls: each Poll goes on from where the last one found its frames.
  PtySensor s;
  ASSERT_EQ(s.Open(512), 0) << s.Error();
  int32_t raw[8] = {};
  auto poll = [&](int n) {
    std::fill(raw, raw + 8, -1);
    const int rc = Poll(s.Handle(), raw, nullptr, n);
    return rc == 0 ? std::vector<int32_t>(raw, raw + n) : std::vector<int32_t>{rc};
  };
  s.Peer().Send(PtyPeer::Frames(0, 10));
  ASSERT_TRUE(s.WaitAvail(10));
  EXPECT_EQ(poll(1), (std::vector<int32_t>{9}));

  std::vector<uint8_t> stream = PtyPeer::Frames(10, 10);
  stream.insert(stream.begin() + 22, 0xC1);  // inside frame 17
  stream.insert(stream.begin() + 15, 0xC1);  // between frames 14 and 15
  s.Peer().Send(stream);
  ASSERT_TRUE(s.WaitAvail(19));
  EXPECT_EQ(poll(4), (std::vector<int32_t>{15, 16, 18, 19}));
  EXPECT_EQ(poll(1), (std::vector<int32_t>{19}));

  // 900 bytes into a ring of 512: the frame the last Poll started at is overwritten.
  s.Peer().Send(PtyPeer::Frames(20, 300));
  ASSERT_TRUE(testwait::WaitFor([&] { return poll(1) == std::vector<int32_t>{319}; }));
  EXPECT_EQ(poll(5), (std::vector<int32_t>{315, 316, 317, 318, 319}));

  ASSERT_EQ(s.Command("Clear_Buffers"), 0) << s.Error();
  EXPECT_EQ(poll(1), (std::vector<int32_t>{ERR_NO_SENSORDATA_AVAILABLE}));
  s.Peer().Send({0x3F});  // half a frame's worth of noise, then two frames
  s.Peer().Send(PtyPeer::Frames(500, 2));
  ASSERT_TRUE(s.WaitAvail(2));
  EXPECT_EQ(poll(2), (std::vector<int32_t>{500, 501}));
  EXPECT_EQ(poll(3), (std::vector<int32_t>{ERR_NO_SENSORDATA_AVAILABLE}));
}

TEST(DataPath, OverflowIsReportedWithLostBytesAndValues) {
  PtySensor s;
  ASSERT_EQ(s.Open(512), 0) << s.Error();
  s.Peer().Send(PtyPeer::Frames(0, 204));  // 612 bytes into a ring of 512
  // The newest 512 bytes stay; the oldest surviving byte is the middle of a frame, dropped silently.
  ASSERT_TRUE(s.WaitAvail(170));
  EXPECT_EQ(s.Error(), "-23 (ERR_OVERFLOW): Ringbuffer overflow: 100 bytes, sync lost: 0 bytes, complete: 33 values.");
  EXPECT_EQ(s.Error(), "");
  int32_t raw[200];
  int32_t read = 0;
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 200, &read), 0);
  EXPECT_EQ(read, 170);
  EXPECT_EQ(raw[169], 203);
}

TEST(DataPath, ACallerThatOnlyPollsLearnsOfOverwrittenBytes) {
  PtySensor s;
  ASSERT_EQ(s.Open(512), 0) << s.Error();
  const int frames = 467;  // 1401 bytes into a ring of 512, all before the next Poll
  s.Peer().Send(PtyPeer::Frames(0, frames));
  auto received = [&] {
    int n = 0;
    s.With([&](TestFamily &f) { n = f.m_BytesReceived.load(); });
    return n;
  };
  ASSERT_TRUE(testwait::WaitFor([&] { return received() == 3 * frames; }));
  int32_t raw = -1;
  ASSERT_EQ(Poll(s.Handle(), &raw, nullptr, 1), 0) << s.Error();
  EXPECT_EQ(raw, frames - 1);
  EXPECT_EQ(s.Error(), "-23 (ERR_OVERFLOW): Ringbuffer overflow: 889 bytes, sync lost: 0 bytes, complete: 296 values.");
  EXPECT_EQ(s.Error(), "");
}

TEST(DataPath, LossCountsStopAtTheirLimitInsteadOfWrapping) {
  // A caller that polls for the newest values and never fetches the error lets the counts grow for
  // as long as the sensor sends.
  PtySensor s;
  ASSERT_EQ(s.Open(512), 0) << s.Error();
  s.With([](TestFamily &f) { f.SetLossCountsForTest(INT32_MAX - 50, 0); });
  s.Peer().Send(PtyPeer::Frames(0, 204));  // 100 bytes lost
  ASSERT_TRUE(s.WaitAvail(170));
  EXPECT_EQ(s.Error(),
            "-23 (ERR_OVERFLOW): Ringbuffer overflow: 2147483647 bytes, sync lost: 0 bytes, complete: 715827882 "
            "values.");
  s.With([](TestFamily &f) { f.SetLossCountsForTest(INT32_MAX, INT32_MAX); });
  EXPECT_EQ(s.Error(),
            "-23 (ERR_OVERFLOW): Ringbuffer overflow: 2147483647 bytes, sync lost: 2147483647 bytes, complete: "
            "1431655764 values.");
  // Garbage counted into a full sync-lost count after the first transfer.
  int32_t raw[200];
  int32_t read = 0;
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 200, &read), 0);
  ASSERT_EQ(read, 170);
  s.With([](TestFamily &f) { f.SetLossCountsForTest(0, INT32_MAX - 1); });
  std::vector<uint8_t> bytes = {0xC1, 0xC2};
  const auto frames = PtyPeer::Frames(10, 3);
  bytes.insert(bytes.end(), frames.begin(), frames.end());
  s.Peer().Send(bytes);
  ASSERT_TRUE(s.WaitAvail(3));
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 8, &read), 0);
  EXPECT_EQ(s.Error(),
            "-23 (ERR_OVERFLOW): Ringbuffer overflow: 0 bytes, sync lost: 2147483647 bytes, complete: 715827882 "
            "values.");
}

TEST(DataPath, SilenceLongerThanTheDataTimeoutGivesMinus8) {
  PtySensor s([](TestFamily &f) { f.SetClockForTest(&FakeNow); });
  ASSERT_EQ(s.Open(), 0) << s.Error();
  SetParameterInt(s.Handle(), "IP_DataOn", 1);
  SetParameterDouble(s.Handle(), "IP_Datarate", 100.0);  // three frames take 30 ms; at least 1000 ms apply
  ASSERT_EQ(s.Command("Use_Defaults"), 0) << s.Error();
  EXPECT_EQ(s.Avail(), 0);
  AdvanceMs(1000);
  EXPECT_EQ(s.Avail(), 0);
  EXPECT_EQ(s.Error(), "");
  AdvanceMs(1);
  EXPECT_EQ(s.Avail(), 0);
  EXPECT_EQ(s.Error(), "-8 (ERR_TIMEOUT_READING_FROM_SENSOR): Not enough data frames received from sensor");
  // Data restart the watch.
  s.Peer().Send(PtyPeer::Frames(1, 1));
  ASSERT_TRUE(s.WaitAvail(1));
  AdvanceMs(900);
  EXPECT_EQ(s.Avail(), 1);
  EXPECT_EQ(s.Error(), "");
}

TEST(DataPath, DataAvailableEventFiresAtTheConfiguredCount) {
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  uint32_t fd = 0;
  SetParameterInt(s.Handle(), "IP_EventOnAvailableValues", 10);
  ASSERT_EQ(s.Command("DataAvail_Event"), 0) << s.Error();
  ASSERT_EQ(GetParameterDWORD(s.Handle(), "IA_DataAvailEvent", &fd), 0);
  ASSERT_NE(fd, KqSensor::kNoDataAvailEvent);
  pollfd p{static_cast<int>(fd), POLLIN, 0};

  s.Peer().Send(PtyPeer::Frames(0, 9));
  ASSERT_TRUE(s.WaitAvail(9));
  EXPECT_EQ(poll(&p, 1, 0), 0);
  s.Peer().Send(PtyPeer::Frames(9, 1));
  ASSERT_EQ(poll(&p, 1, 10000), 1);
  uint64_t count = 0;
  EXPECT_EQ(read(static_cast<int>(fd), &count, sizeof count), static_cast<ssize_t>(sizeof count));
  EXPECT_GE(count, 1u);
  EXPECT_EQ(s.Avail(), 10);

  // Switching the trigger off closes the event.
  SetParameterInt(s.Handle(), "IP_EventOnAvailableValues", -1);
  ASSERT_EQ(s.Command("DataAvail_Event"), 0);
  ASSERT_EQ(GetParameterDWORD(s.Handle(), "IA_DataAvailEvent", &fd), 0);
  EXPECT_EQ(fd, KqSensor::kNoDataAvailEvent);
}

TEST(DataPath, DataAvailableEventFiresAtTheConfiguredFill) {
  PtySensor s;
  ASSERT_EQ(s.Open(512), 0) << s.Error();
  SetParameterDouble(s.Handle(), "IP_EventOnBufferFillsize", 0.5);  // 256 of 512 bytes
  ASSERT_EQ(s.Command("DataAvail_Event"), 0) << s.Error();
  uint32_t fd = 0;
  ASSERT_EQ(GetParameterDWORD(s.Handle(), "IA_DataAvailEvent", &fd), 0);
  ASSERT_NE(fd, KqSensor::kNoDataAvailEvent);
  pollfd p{static_cast<int>(fd), POLLIN, 0};
  s.Peer().Send(PtyPeer::Frames(0, 80));  // 240 bytes
  ASSERT_TRUE(s.WaitAvail(80));
  EXPECT_EQ(poll(&p, 1, 0), 0);
  s.Peer().Send(PtyPeer::Frames(80, 10));  // 270 bytes
  EXPECT_EQ(poll(&p, 1, 10000), 1);
}

TEST(DataPath, ErrorValuesAreScaledAsIP_ScaleErrorValuesSays) {
  struct Case {
    int mode;
    double expected;
  };
  for (const Case c : {Case{1, 99.0}, Case{2, -1.0}, Case{3, -3.0}}) {
    PtySensor s;
    SetParameterInt(s.Handle(), "IP_ScaleErrorValues", c.mode);
    ASSERT_EQ(s.Open(), 0) << s.Error();
    s.Peer().Send(PtyPeer::Frames(16003, 1));
    ASSERT_TRUE(s.WaitAvail(1));
    int32_t raw = 0;
    double scaled = 0;
    ASSERT_EQ(Poll(s.Handle(), &raw, &scaled, 1), 0);
    EXPECT_EQ(raw, 16003);
    EXPECT_EQ(scaled, c.expected) << "mode " << c.mode;
  }
}

TEST(DataPath, AnExceptionOnTheReadingThreadStaysInTheLibrary) {
  // A family's hook that throws on the timer thread must not end the caller's process; the bytes
  // already stored stay.
  PtySensor s([](TestFamily &f) { f.m_ThrowOnData = true; });
  ASSERT_EQ(s.Open(), 0) << s.Error();
  s.Peer().Send(PtyPeer::Frames(7, 3));
  ASSERT_TRUE(s.WaitAvail(3));
  int32_t raw[3];
  int32_t read = 0;
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 3, &read), 0);
  EXPECT_EQ(read, 3);
  EXPECT_EQ(raw[2], 9);
}

TEST(DataPath, ZeroValuesPerFrameIsAnErrorNotADivision) {
  PtySensor s([](TestFamily &f) { f.m_ValuesPerFrame = 0; });
  ASSERT_EQ(s.Open(), 0) << s.Error();
  int32_t raw[2];
  int32_t read = 0;
  EXPECT_EQ(Poll(s.Handle(), raw, nullptr, 1), ERR_NO_SENSORDATA_AVAILABLE);
  EXPECT_EQ(s.Error(),
            "-13 (ERR_NO_SENSORDATA_AVAILABLE): At function Poll, no values per data frame specified in driver!");
  EXPECT_EQ(TransferData(s.Handle(), raw, nullptr, 1, &read), ERR_NO_SENSORDATA_AVAILABLE);
  EXPECT_EQ(
      s.Error(),
      "-13 (ERR_NO_SENSORDATA_AVAILABLE): At function TransferData, no values per data frame specified in driver!");
}

TEST(DataPath, ClearBuffersOfThisOrOfAllDevices) {
  PtySensor a, b;
  ASSERT_EQ(a.Open(), 0) << a.Error();
  ASSERT_EQ(b.Open(), 0) << b.Error();
  a.Peer().Send(PtyPeer::Frames(0, 5));
  b.Peer().Send(PtyPeer::Frames(0, 5));
  ASSERT_TRUE(a.WaitAvail(5));
  ASSERT_TRUE(b.WaitAvail(5));
  ASSERT_EQ(a.Command("Clear_Buffers"), 0) << a.Error();
  EXPECT_EQ(a.Avail(), 0);
  EXPECT_EQ(b.Avail(), 5);
  a.Peer().Send(PtyPeer::Frames(0, 5));
  ASSERT_TRUE(a.WaitAvail(5));
  SetParameterInt(a.Handle(), "SP_AllDevices", 1);
  ASSERT_EQ(a.Command("Clear_Buffers"), 0) << a.Error();
  EXPECT_EQ(a.Avail(), 0);
  EXPECT_EQ(b.Avail(), 0);
  // Reading is on again afterwards.
  b.Peer().Send(PtyPeer::Frames(0, 2));
  EXPECT_TRUE(b.WaitAvail(2));
}

// Opens the test family over the network interface, to the loopback server.
int OpenOnLoopback(PtySensor &s, const devsim::LoopbackServer &server) {
  SetParameterString(s.Handle(), "IP_Interface", "TCP/IP");
  SetParameterString(s.Handle(), "IP_RemoteAddr", "127.0.0.1");
  SetParameterInt(s.Handle(), "IP_RemotePort", server.Port());
  SetParameterInt(s.Handle(), "IP_RingBufferSize", 512);
  return OpenSensor(s.Handle());
}

TEST(DataPath, FramesOverTheNetworkInterface) {
  // The bytes arrive on the socket event thread instead of the timer thread.
  PtySensor s([](TestFamily &f) { f.m_AllowNetwork = true; });
  devsim::LoopbackServer server;
  ASSERT_TRUE(server.Ok());
  ASSERT_EQ(OpenOnLoopback(s, server), 0) << s.Error();
  ASSERT_TRUE(server.WaitForClient(10000));
  const auto frames = PtyPeer::Frames(40, 5);
  ASSERT_TRUE(server.Write(std::string(frames.begin(), frames.end())));
  ASSERT_TRUE(s.WaitAvail(5));
  int32_t raw[5];
  int32_t read = 0;
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 5, &read), 0);
  EXPECT_EQ(read, 5);
  EXPECT_EQ(raw[4], 44);
  EXPECT_EQ(CloseSensor(s.Handle()), 0);
}

TEST(DataPath, AfterTheNetworkPeerHangsUpNoValuesComeAndTheNextCommandFails) {
  PtySensor s([](TestFamily &f) { f.m_AllowNetwork = true; });
  devsim::LoopbackServer server;
  ASSERT_TRUE(server.Ok());
  ASSERT_EQ(OpenOnLoopback(s, server), 0) << s.Error();
  ASSERT_TRUE(server.WaitForClient(10000));
  const auto frames = PtyPeer::Frames(40, 2);
  ASSERT_TRUE(server.Write(std::string(frames.begin(), frames.end())));
  ASSERT_TRUE(s.WaitAvail(2));
  server.CloseClient();  // an orderly close: the library's socket is only half closed
  std::string error;
  ASSERT_TRUE(testwait::WaitFor([&] { return !(error = s.Error()).empty(); }));
  EXPECT_EQ(error.rfind("-9 (ERR_READING_SENSOR_DATA): ", 0), 0u) << error;
  // What came before the hang-up stays; nothing more comes, and nothing more is reported.
  int32_t raw[2];
  int32_t read = 0;
  ASSERT_EQ(TransferData(s.Handle(), raw, nullptr, 2, &read), 0);
  EXPECT_EQ(read, 2);
  EXPECT_EQ(s.Avail(), 0);
  EXPECT_EQ(s.Error(), "");
  // The first command after it already fails in sending, instead of going out and timing out.
  EXPECT_EQ(s.Command("PING"), ERR_SEND_CMD_TO_SENSOR);
  EXPECT_EQ(s.Error().rfind("-5 (ERR_SEND_CMD_TO_SENSOR): ", 0), 0u);
  // A new open connects again.
  EXPECT_EQ(CloseSensor(s.Handle()), 0);
  ASSERT_EQ(OpenOnLoopback(s, server), 0) << s.Error();
  EXPECT_TRUE(server.WaitForClient(10000));
}

TEST(DataPath, NotOpenGivesMinus3) {
  PtySensor s;
  int32_t n = 0, raw[1];
  EXPECT_EQ(DataAvail(s.Handle(), &n), ERR_NOT_OPEN);
  EXPECT_EQ(s.Error(), "-3 (ERR_NOT_OPEN): At function KqSensor::DataAvail");
  EXPECT_EQ(Poll(s.Handle(), raw, nullptr, 1), ERR_NOT_OPEN);
  EXPECT_EQ(s.Error(), "-3 (ERR_NOT_OPEN): At function KqSensor::Poll");
  EXPECT_EQ(TransferData(s.Handle(), raw, nullptr, 1, &n), ERR_NOT_OPEN);
  EXPECT_EQ(s.Error(), "-3 (ERR_NOT_OPEN): At function KqSensor::TransferData");
}

}  // namespace
}  // namespace tavolix::testing

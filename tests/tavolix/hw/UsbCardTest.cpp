// The USB and interface-card kinds: their "no such device" default and their behaviour on fakes.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "FakeDevices.h"
#include "hw/HWKarto.h"
#include "hw/HWUSB.h"
#include "hw/MMTimer.h"
#include "support/ErrorCodes.h"
#include "../TestFiles.h"
#include "../TestWait.h"

using namespace tavolix;
using testfiles::TempFile;
using testwait::kDeadlineMs;
using testwait::WaitFor;
using fakes::FakeCardBackend;
using fakes::FakeUsbBackend;

namespace {


ParamExchange Params() {
  ParamExchange p;
  p.SetInt("IP_RingBufferSize", 1024);
  return p;
}

class ModelOwner : public HWOwner {
 public:
  explicit ModelOwner(const char *model) : m_Model(model) {}
  void OnInterfaceData(HWInterface &from, const uint8_t *data, int length) override { from.Ring().Store(data, length); }
  TCString OwnerModelName() const override { return m_Model; }

 private:
  TCString m_Model;
};

// Installs a fake for the duration of a test.
template <class Kind, class Backend>
struct Installed {
  explicit Installed(Backend &b) { Kind::SetBackend(&b); }
  ~Installed() { Kind::SetBackend(nullptr); }
};

}  // namespace

TEST(DeviceKinds, DefaultBackendsHaveNoDevice) {
  struct Case {
    std::function<std::unique_ptr<HWInterface>()> make;
    std::string text;
  } cases[] = {
      {[] { return std::make_unique<HWUSBIO>(); },
       "-2 (ERR_CANNOT_OPEN): USBIO device '\\\\.\\USBIO_Device0' could not be opened: No such device"},
      {[] { return std::make_unique<HWDriverX_USB>(); }, "-2 (ERR_CANNOT_OPEN): Dxusb10.dll could not be opened: No such device"},
      {[] { return std::make_unique<HWKartoA>(); }, "-2 (ERR_CANNOT_OPEN): KartoA card 0 could not be opened: No such device"},
      {[] { return std::make_unique<HWKartoB>(); }, "-2 (ERR_CANNOT_OPEN): KartoB card 0 could not be opened: No such device"},
  };
  for (const Case &c : cases) {
    auto hw = c.make();
    ParamExchange p = Params();
    EXPECT_EQ(hw->Open(p), ERR_CANNOT_OPEN);
    EXPECT_EQ(hw->Error().GetText(), c.text);
    EXPECT_FALSE(hw->IsOpen());
    EXPECT_EQ(hw->Close(), 0);
  }
}

TEST(UsbKinds, BytesFromTheReadThreadReachTheRingAndCommandsTheDevice) {
  FakeUsbBackend fake;
  Installed<HWUSBIO, FakeUsbBackend> installed(fake);
  HWUSBIO hw;
  ParamExchange p = Params();
  p.SetInt("IP_DeviceInstance", 3);
  p.SetInt("IP_UsbReadBufCnt", 8);
  p.SetInt("IP_UsbReadBufSize", 512);
  p.SetInt("CP_InEndpoint", 0x81);
  ASSERT_EQ(hw.Open(p), 0) << hw.Error().GetText();
  ASSERT_EQ(hw.ApplyParams(p), 0);
  EXPECT_EQ(fake.lastRequest.deviceName, "\\\\.\\USBIO_Device3");
  EXPECT_EQ(fake.lastRequest.readBufferCount, 8);
  EXPECT_EQ(fake.lastRequest.inEndpoint, 0x81);
  int32_t io = 0;
  EXPECT_TRUE(p.GetInt("IO_UsbReadBufSize", io));
  EXPECT_EQ(io, 512);

  fake.Feed("abc");
  fake.Feed(std::string(600, 'z'));  // more than one read buffer
  ASSERT_TRUE(WaitFor([&] { return hw.Ring().Used() == 603; }));
  ParamExchange cmd;
  cmd.SetString("SP_CmdStr", "MEASURE\r");
  cmd.SetInt("IP_MaxPacketSize", 64);
  EXPECT_EQ(hw.SendCmdToSensor(cmd), 0);
  EXPECT_EQ(fake.Written(), "MEASURE\r");
  hw.Ring().Clear();
  fake.Feed("OK\r");
  TCString answer;
  EXPECT_EQ(hw.ReadAnswerFromSensor(answer, 3, kDeadlineMs), 0);
  EXPECT_EQ(answer, "OK\r");
  EXPECT_EQ(hw.Close(), 0);
  EXPECT_FALSE(hw.IsOpen());
}

TEST(UsbKinds, AReadFailureIsReportedOnceAndTheDeviceLeftAlone) {
  FakeUsbBackend fake;
  Installed<HWUSBIO, FakeUsbBackend> installed(fake);
  HWUSBIO hw;
  ParamExchange p = Params();
  ASSERT_EQ(hw.Open(p), 0);
  fake.FailReads(EIO);
  ASSERT_TRUE(WaitFor([&] { return hw.Error().HasError(); }));
  EXPECT_EQ(hw.Error().GetText(),
            "-9 (ERR_READING_SENSOR_DATA): ReadPipe.Read failed (USB 2.0 required): Input/output error");
  const int reads = fake.Reads();
  hw.Error().Clear();
  const uint64_t steps = hw.ThreadSteps();
  ASSERT_TRUE(WaitFor([&] { return hw.ThreadSteps() >= steps + 3; }));
  EXPECT_EQ(fake.Reads(), reads) << "the read thread does not retry a failed device";
  EXPECT_EQ(hw.Error().GetCode(), 0);
}

TEST(UsbKinds, ReadBufferCountRangeDependsOnTheOwner) {
  FakeUsbBackend fake;
  Installed<HWDriverX_USB, FakeUsbBackend> installed(fake);
  {
    HWDriverX_USB hw;
    ParamExchange p = Params();
    p.SetInt("IP_UsbReadBufCnt", 0);
    EXPECT_EQ(hw.Open(p), -18);
    EXPECT_EQ(hw.Error().GetText(), "-18 (ERR_WRONG_PARAMETER): Parameter 'IP_UsbReadBufCnt' (0) is out of range (2 - 32)!");
  }
  ModelOwner controller("LaskoB-Controller");
  HWDriverX_USB hw;
  hw.SetOwner(&controller);
  ParamExchange p = Params();
  p.SetInt("IP_UsbReadBufCnt", 0);
  p.SetString("CP_FriendlyName", "Lasko USB");
  ASSERT_EQ(hw.Open(p), 0) << hw.Error().GetText();
  EXPECT_EQ(hw.ReadBufferCount(), 0);
  EXPECT_EQ(fake.lastRequest.deviceName, "Lasko USB");
  fake.Feed("q");
  ASSERT_TRUE(WaitFor([&] { return hw.Ring().Used() == 1; })) << "bytes go through the owner";
}

TEST(CardKinds, TheTimerMovesCardBytesIntoTheRing) {
  FakeCardBackend fake;
  Installed<HWKartoB, FakeCardBackend> installed(fake);
  HWKartoB hw;
  ParamExchange p = Params();
  p.SetInt("IP_CardInstance", 2);
  p.SetInt("IP_Baudrate", 921600);
  p.SetInt("IP_Parity", 2);
  ASSERT_EQ(hw.Open(p), 0) << hw.Error().GetText();
  ASSERT_EQ(hw.ApplyParams(p), 0) << hw.Error().GetText();
  EXPECT_EQ(fake.lastRequest.cardInstance, 2);
  EXPECT_EQ(fake.Configured().baudrate, 921600);
  EXPECT_EQ(hw.GetBaudrate(), 921600);
  EXPECT_TRUE(MMTimer::Instance().IsRunning());
  fake.Feed(std::string(5000, 'k'));
  ASSERT_TRUE(WaitFor([&] { return hw.Ring().Used() + hw.Ring().Lost() == 5000; }));
  ParamExchange cmd;
  cmd.SetString("SP_CmdStr", "go");
  EXPECT_EQ(hw.SendCmdToSensor(cmd), 0);
  EXPECT_EQ(fake.Written(), "go");
  hw.Close();
  EXPECT_FALSE(MMTimer::Instance().IsRunning());
}

TEST(CardKinds, DriverReportsBecomeLineErrors) {
  FakeCardBackend fakeA, fakeB;
  Installed<HWKartoA, FakeCardBackend> a(fakeA);
  Installed<HWKartoB, FakeCardBackend> b(fakeB);
  HWKartoA cardA;
  HWKartoB cardB;
  ParamExchange pa = Params(), pb = Params();
  ASSERT_EQ(cardA.Open(pa), 0);
  ASSERT_EQ(cardB.Open(pb), 0);
  struct Case {
    HWInterface *hw;
    FakeCardBackend *fake;
    CardStatus status;
    const char *text;
  } cases[] = {
      {&cardA, &fakeA, {true, 0, 0}, "FIFO on KartoA card had an overflow!"},
      {&cardA, &fakeA, {false, 17, 0}, "KartoA driver overflow! 17 values lost."},
      {&cardA, &fakeA, {true, 3, 0}, "FIFO on KartoA card had an overflow!KartoA driver overflow! 3 values lost."},
      {&cardB, &fakeB, {false, 5, 0}, "KartoB kernel ring buffer overflow! 5 values lost."},
      {&cardB, &fakeB, {false, 0, 9}, "KartoB had synchronisation error! 9 bytes could not be assigned to a channel."},
      {&cardB, &fakeB, {false, 0, 0}, ""},
  };
  for (const Case &c : cases) {
    c.fake->SetStatus(c.status);
    const int rc = c.hw->CheckHWError();
    if (*c.text) {
      EXPECT_EQ(rc, -7);
      EXPECT_EQ(c.hw->Error().GetText(), std::string("-7 (ERR_HW_COMMUNICATION): ") + c.text);
    } else {
      EXPECT_EQ(rc, 0);
    }
    c.hw->Error().Clear();
    EXPECT_EQ(c.hw->CheckHWError(), 0) << "taken and reset by the check";
  }
}

TEST(CardKinds, SettingsAndFamiliesTheCardsRefuse) {
  FakeCardBackend fakeA, fakeB;
  Installed<HWKartoA, FakeCardBackend> a(fakeA);
  Installed<HWKartoB, FakeCardBackend> b(fakeB);
  HWKartoB cardB;
  ParamExchange p = Params();
  ASSERT_EQ(cardB.Open(p), 0);
  p.SetInt("IP_Parity", 1);
  EXPECT_EQ(cardB.ApplyParams(p), -4);
  EXPECT_EQ(cardB.Error().GetText(), "-4 (ERR_APPLYING_PARAMS): KartoB does only allow none or even parity");

  fakeA.state->fpga = 0x0101;
  ModelOwner laskoC("LaskoC"), laskoB("LaskoB");
  HWKartoA refused;
  refused.SetOwner(&laskoC);
  ParamExchange q = Params();
  EXPECT_EQ(refused.Open(q), -10);
  EXPECT_EQ(refused.Error().GetText(),
            "-10 (ERR_INTERFACE_NOT_SUPPORTED): LaskoA, LaskoC and LaskoD are not supported by KartoA with FPGA version < 1.2");
  HWKartoA accepted;
  accepted.SetOwner(&laskoB);
  ASSERT_EQ(accepted.Open(q), 0);
  q.SetInt("IP_EncCountMode", 2);
  q.SetInt("IP_EncSwapTraceA_B", 1);
  ASSERT_EQ(accepted.ApplyParams(q), 0);
  EXPECT_EQ(fakeA.Configured().encCountMode, 2);
  EXPECT_EQ(fakeA.Configured().encSwapTraceAB, 1);
  EXPECT_EQ(fakeA.Configured().encLatchSrc, -1) << "not given: the card keeps its own";
  fakeA.FailReads(EIO);
  ASSERT_TRUE(WaitFor([&] { return accepted.Error().HasError(); }));
  EXPECT_EQ(accepted.Error().GetText(), "-9 (ERR_READING_SENSOR_DATA): KartoA read: Input/output error");
}

// A card's driver writes into its owner's log under its own type, "Driver type".
TEST(CardKinds, TheCardDriverTracesAsDriverType) {
  const TempFile file("kartolog");
  ASSERT_TRUE(file.Ok());
  FakeCardBackend fake;
  Installed<HWKartoA, FakeCardBackend> installed(fake);
  TCLogFile log;
  ASSERT_TRUE(log.Open(LOGTYPE_DRIVER, LOGLEVEL_TRACE, file.Path(), false, false));
  {
    HWKartoA hw;
    hw.SetLog(&log);
    ParamExchange p = Params();
    p.SetInt("IP_CardInstance", 3);
    ASSERT_EQ(hw.Open(p), 0) << hw.Error().GetText();
    EXPECT_EQ(log.TypeName(LOGTYPE_DRIVER), "Driver type");
  }
  log.Close();
  const std::string all = file.Contents();
  EXPECT_NE(all.find(", Driver type, Trace    , HWKarto::Open, KartoA card 3 opened, FPGA version 1.2\r\n"),
            std::string::npos)
      << all;
}

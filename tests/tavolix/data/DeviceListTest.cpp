// The process's device list: every sensor enters itself while it lives; a clearing pass for all
// devices that cannot get the list fails with -6 instead of waiting for ever.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "../sensor/PtySensor.h"
#include "data/DeviceList.h"

namespace tavolix::testing {
namespace {

TEST(DeviceList, SensorsAreListedWhileTheyLive) {
  const int before = DeviceList::Instance().CountForTest();
  {
    PtySensor a, b;
    EXPECT_EQ(DeviceList::Instance().CountForTest(), before + 2);
  }
  EXPECT_EQ(DeviceList::Instance().CountForTest(), before);
}

TEST(DeviceList, ClearingAllDevicesGivesUpWhenTheListIsHeld) {
  PtySensor s;
  ASSERT_EQ(s.Open(), 0) << s.Error();
  std::mutex m;
  std::condition_variable cv;
  bool held = false, done = false;
  std::thread holder([&] {
    std::lock_guard<std::mutex> list(DeviceList::Instance().LockForTest());
    std::unique_lock<std::mutex> lock(m);
    held = true;
    cv.notify_all();
    cv.wait(lock, [&] { return done; });
  });
  {
    std::unique_lock<std::mutex> lock(m);
    cv.wait(lock, [&] { return held; });
  }
  SetParameterInt(s.Handle(), "SP_AllDevices", 1);
  const int result = s.Command("Clear_Buffers");
  {
    std::lock_guard<std::mutex> lock(m);
    done = true;
  }
  cv.notify_all();
  holder.join();
  EXPECT_EQ(result, ERR_CLEARUNG_BUFFER);
  EXPECT_EQ(s.Error(), "-6 (ERR_CLEARUNG_BUFFER): ");
  // Reading was never switched off, so data still arrive.
  s.Peer().Send(PtyPeer::Frames(0, 2));
  EXPECT_TRUE(s.WaitAvail(2));
}

}  // namespace
}  // namespace tavolix::testing

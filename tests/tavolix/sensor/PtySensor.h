#pragma once
// A test-family instance created through the exported interface and opened on a pty peer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../TestWait.h"
#include "PtyPeer.h"
#include "TestFamily.h"
#include "api/SensorFactory.h"
#include "api/SensorList.h"
#include "tavolix.h"

namespace tavolix::testing {

constexpr int32_t kTestType = 1;

// Installs the test family as sensor type 1 while it lives.
struct TestFamilyTypes {
  explicit TestFamilyTypes(std::function<void(TestFamily &)> setup = {}) {
    SetSensorCreatorForTest([setup](int32_t type) -> std::unique_ptr<KqSensor> {
      if (type != kTestType) return nullptr;
      auto s = std::make_unique<TestFamily>();
      if (setup) setup(*s);
      return s;
    });
  }
  ~TestFamilyTypes() { SetSensorCreatorForTest(nullptr); }
};

class PtySensor {
 public:
  explicit PtySensor(std::function<void(TestFamily &)> setup = {}) : m_Types(std::move(setup)) {
    m_Handle = CreateSensorInstance(kTestType);
  }
  ~PtySensor() {
    if (m_Handle) ReleaseSensorInstance(m_Handle);
  }
  int32_t Handle() const { return m_Handle; }
  PtyPeer &Peer() { return m_Peer; }

  int Open(int ringSize = 512) {
    SetParameterString(m_Handle, "IP_Interface", "RS232");
    SetParameterString(m_Handle, "IP_Port", m_Peer.Path().c_str());
    SetParameterInt(m_Handle, "IP_RingBufferSize", ringSize);
    return OpenSensor(m_Handle);
  }
  int Command(const char *name) {
    SetParameterString(m_Handle, "S_Command", name);
    return SensorCommand(m_Handle);
  }
  // The pending error as "code text".
  std::string Error() {
    char text[512];
    const int code = GetError(m_Handle, text, sizeof text);
    return code == 0 ? std::string() : std::string(text);
  }
  int Avail() {
    int32_t n = -1;
    EXPECT_EQ(DataAvail(m_Handle, &n), 0);
    return n;
  }
  // Waits until DataAvail reports at least n values; true when it then reports exactly n.
  bool WaitAvail(int n) { return testwait::WaitFor([&] { return Avail() >= n; }) && Avail() == n; }
  // Runs f on the sensor object under its entry lock.
  template <class F>
  void With(F &&f) {
    auto entry = SensorList::Instance().Lookup(m_Handle);
    ASSERT_TRUE(entry);
    f(static_cast<TestFamily &>(entry.Sensor()));
  }

 private:
  TestFamilyTypes m_Types;
  PtyPeer m_Peer;
  int32_t m_Handle = 0;
};

}  // namespace tavolix::testing

#pragma once
// A laser sensor instance created through the exported functions and opened on the laser simulator
// (pty or loopback TCP). Pauses of the command sequences are recorded instead of slept.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "api/SensorList.h"
#include "devsim/LaserSimulator.h"
#include "families/SensorLZR.h"
#include "tavolix.h"

namespace tavolix::testing {

using devsim::LaserSimulator;

// A parameter for Command(): name and int, double or string value.
struct Param {
  const char *name;
  std::variant<int32_t, double, std::string> value;
  Param(const char *n, int32_t v) : name(n), value(v) {}
  Param(const char *n, double v) : name(n), value(v) {}
  Param(const char *n, const char *v) : name(n), value(std::string(v)) {}
};

class LaskoFixture {
 public:
  explicit LaskoFixture(int32_t type = 23, LaserSimulator::Link link = LaserSimulator::Link::Pty)
      : m_Sim(link), m_Link(link) {
    m_Handle = CreateSensorInstance(type);
    With([this](SensorLZR &s) {
      s.SetSleepForTest([this](int ms) {
        if (m_OnPause) m_OnPause(ms);
        std::lock_guard<std::mutex> lock(m_PauseLock);
        m_Pauses.push_back(ms);
      });
    });
  }
  ~LaskoFixture() {
    if (m_Handle) ReleaseSensorInstance(m_Handle);
  }

  int32_t Handle() const { return m_Handle; }
  LaserSimulator &Sim() { return m_Sim; }

  int Open(std::initializer_list<Param> extra = {}) {
    if (m_Link == LaserSimulator::Link::Pty) {
      SetParameterString(m_Handle, "IP_Interface", "RS232");
      SetParameterString(m_Handle, "IP_Port", m_Sim.PtyPath().c_str());
    } else {
      SetParameterString(m_Handle, "IP_Interface", "TCP/IP");
      SetParameterString(m_Handle, "IP_RemoteAddr", "127.0.0.1");
      SetParameterInt(m_Handle, "IP_RemotePort", m_Sim.TcpPort());
    }
    Set(extra);
    return OpenSensor(m_Handle);
  }
  int Command(const char *name, std::initializer_list<Param> params = {}) {
    Set(params);
    SetParameterString(m_Handle, "S_Command", name);
    return SensorCommand(m_Handle);
  }
  // The pending error as "code text", "" when none.
  std::string Error() {
    char text[1024];
    return GetError(m_Handle, text, sizeof text) == 0 ? std::string() : std::string(text);
  }
  int32_t Int(const char *name) {
    int32_t v = -12345;
    EXPECT_EQ(GetParameterInt(m_Handle, name, &v), 0) << name;
    return v;
  }
  double Double(const char *name) {
    double v = -12345;
    EXPECT_EQ(GetParameterDouble(m_Handle, name, &v), 0) << name;
    return v;
  }
  std::string String(const char *name) {
    char text[2048];
    uint32_t len = sizeof text;
    if (GetParameterString(m_Handle, name, text, &len) != 0) return "<missing>";
    return std::string(text, len);
  }
  std::vector<int> Pauses() {
    std::lock_guard<std::mutex> lock(m_PauseLock);
    return m_Pauses;
  }
  // Runs at every pause of the sensor, on the caller's thread (before it is recorded).
  void OnPause(std::function<void(int)> f) { m_OnPause = std::move(f); }

  template <class F>
  void With(F &&f) {
    auto entry = SensorList::Instance().Lookup(m_Handle);
    ASSERT_TRUE(entry);
    auto *lzr = dynamic_cast<SensorLZR *>(&entry.Sensor());
    ASSERT_NE(lzr, nullptr);
    f(*lzr);
  }

  // Collects n values with TransferData (bounded wait for a broken test).
  bool Collect(int n, std::vector<int32_t> &raw, std::vector<double> &scaled);

 private:
  void Set(std::initializer_list<Param> params) {
    for (const Param &p : params) {
      if (auto *i = std::get_if<int32_t>(&p.value)) SetParameterInt(m_Handle, p.name, *i);
      if (auto *d = std::get_if<double>(&p.value)) SetParameterDouble(m_Handle, p.name, *d);
      if (auto *s = std::get_if<std::string>(&p.value)) SetParameterString(m_Handle, p.name, s->c_str());
    }
  }

  LaserSimulator m_Sim;
  LaserSimulator::Link m_Link;
  int32_t m_Handle = 0;
  std::mutex m_PauseLock;
  std::vector<int> m_Pauses;
  std::function<void(int)> m_OnPause;
};

inline bool LaskoFixture::Collect(int n, std::vector<int32_t> &raw, std::vector<double> &scaled) {
  raw.clear();
  scaled.clear();
  std::vector<int32_t> r(1024);
  std::vector<double> s(1024);
  for (int spins = 0; spins < 20000 && static_cast<int>(raw.size()) < n; ++spins) {
    int32_t read = 0;
    const int want = std::min<int>(1024, n - static_cast<int>(raw.size()));
    if (TransferData(m_Handle, r.data(), s.data(), want, &read) != 0) return false;
    raw.insert(raw.end(), r.begin(), r.begin() + read);
    scaled.insert(scaled.end(), s.begin(), s.begin() + read);
    if (read == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return static_cast<int>(raw.size()) == n;
}

}  // namespace tavolix::testing

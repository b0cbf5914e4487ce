// Many threads on few instances: create and release, parameters, commands and data calls at once.
// Every call must answer with one of the codes its contract allows, nothing may deadlock, and the
// run must be clean under ThreadSanitizer. Each thread makes at least a fixed number of calls, and
// goes on until a command has reached a device and measured data has come through at least once
// (the timer moves bytes only every 20 ms and the simulators read when they get the CPU, so a fast
// run can end before either); a deadline only bounds a broken build.
#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "../sensor/PtySensor.h"

namespace tavolix::testing {
namespace {

TEST(Stress, EightThreadsOnFourInstances) {
  constexpr int kThreads = 8;
  constexpr int kSlots = 4;
  constexpr int kIterations = 300;
  TestFamilyTypes types;
  std::vector<std::unique_ptr<PtyPeer>> peers;
  for (int i = 0; i < kSlots; ++i) peers.push_back(std::make_unique<PtyPeer>());
  std::atomic<int32_t> handles[kSlots];
  for (auto &h : handles) h = 0;
  std::atomic<bool> feeding{true};
  std::atomic<int> unexpected{0};
  std::atomic<int> calls{0};
  std::atomic<int> delivered{0};

  std::thread feeder([&] {
    int n = 0;
    while (feeding) {
      for (auto &p : peers) p->Send(PtyPeer::Frames(n % 4096, 8));
      n += 8;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });

  auto check = [&](int result, std::initializer_list<int> allowed, int line = __builtin_LINE()) {
    ++calls;
    for (int a : allowed)
      if (result == a) return;
    ++unexpected;
    ADD_FAILURE() << "unexpected result " << result << " of the call in line " << line;
  };

  // Operations that report the instance's pending error (an open, a command) may also answer with the
  // failure another thread's call left behind on the same instance: any code of the table.
  auto checkCode = [&](int result, int line = __builtin_LINE()) {
    ++calls;
    if (result <= 0 && result >= ERR_NOT_FOUND) return;
    ++unexpected;
    ADD_FAILURE() << "result " << result << " outside the code table, call in line " << line;
  };

  auto commandsSeen = [&] {
    int seen = 0;
    for (auto &p : peers) seen += p->CommandsSeen();
    return seen;
  };
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  auto goOn = [&](int it) {
    if (it < kIterations) return true;
    return (delivered.load() == 0 || commandsSeen() == 0) && std::chrono::steady_clock::now() < giveUp;
  };
  auto worker = [&](int seed) {
    std::mt19937 rng(seed);
    for (int it = 0; goOn(it); ++it) {
      const int slot = static_cast<int>(rng() % kSlots);
      int32_t h = handles[slot].load();
      if (h == 0) {
        const int32_t created = CreateSensorInstance(kTestType);
        if (created == 0) {
          check(-1, {});
          continue;
        }
        check(SetParameterString(created, "IP_Interface", "RS232"), {0});
        check(SetParameterString(created, "IP_Port", peers[slot]->Path().c_str()), {0});
        check(SetParameterInt(created, "IP_RingBufferSize", 4096), {0});
        checkCode(OpenSensor(created));
        // The data-available event makes the timer thread count frames while callers fetch them.
        check(SetParameterInt(created, "IP_EventOnAvailableValues", 4), {0});
        check(SetParameterString(created, "S_Command", "DataAvail_Event"), {0});
        checkCode(SensorCommand(created));
        int32_t expected = 0;
        if (!handles[slot].compare_exchange_strong(expected, created)) check(ReleaseSensorInstance(created), {0});
        continue;
      }
      int32_t raw[16];
      double scaled[16];
      int32_t n = 0;
      char text[256];
      // -24: the handle was released (or is being) by another thread.
      switch (rng() % 8) {
        case 0:
          check(SetParameterInt(h, "Mine", it), {0, ERR_INSTANCE_NOT_EXIST});
          check(GetParameterInt(h, "Mine", &n), {0, ERR_NOT_FOUND, ERR_INSTANCE_NOT_EXIST});
          break;
        case 1:
          check(SetParameterString(h, "S_Command", "PING"), {0, ERR_INSTANCE_NOT_EXIST});
          check(SetParameterInt(h, "CP_SensorAnswerTimeout", 200), {0, ERR_INSTANCE_NOT_EXIST});
          checkCode(SensorCommand(h));
          break;
        case 2:
          n = Poll(h, raw, scaled, 4);
          check(n, {0, ERR_NO_SENSORDATA_AVAILABLE, ERR_NOT_OPEN, ERR_INSTANCE_NOT_EXIST});
          delivered += n == 0;
          break;
        case 3:
          check(DataAvail(h, &n), {0, ERR_NOT_OPEN, ERR_INSTANCE_NOT_EXIST});
          break;
        case 4:
          n = 0;
          check(TransferData(h, raw, scaled, 16, &n), {0, ERR_NOT_OPEN, ERR_INSTANCE_NOT_EXIST});
          delivered += n > 0;
          break;
        case 5:
          checkCode(GetError(h, text, sizeof text));
          break;
        case 6:
          check(SetParameterString(h, "S_Command", "Get_DrvSetting"), {0, ERR_INSTANCE_NOT_EXIST});
          checkCode(SensorCommand(h));
          break;
        case 7:
          if (handles[slot].compare_exchange_strong(h, 0)) check(ReleaseSensorInstance(h), {0, ERR_INSTANCE_NOT_EXIST});
          break;
      }
    }
  };

  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) threads.emplace_back(worker, 1234 + t);
  for (auto &t : threads) t.join();
  feeding = false;
  feeder.join();
  for (auto &h : handles) {
    if (h.load() != 0) {
      EXPECT_EQ(ReleaseSensorInstance(h.load()), 0);
    }
  }
  EXPECT_EQ(unexpected.load(), 0);
  EXPECT_GE(calls.load(), kThreads * kIterations);
  // The run did reach the devices and the data path, not only the refusals.
  EXPECT_GT(commandsSeen(), 0);
  EXPECT_GT(delivered.load(), 0);
}

}  // namespace
}  // namespace tavolix::testing

#pragma once
// A sensor family of the tests' own: three-byte frames carrying one value each (top bits 00, 01, 10),
// scaled by 1/1000, over a serial line only; text commands "NAME\r" answered by "OK NAME\r".
#include <atomic>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "sensor/KqSensor.h"
#include "support/RingBuffer.h"

namespace tavolix::testing {

class TestFamily : public KqSensor {
 public:
  bool IsInterfaceSupported() override {
    return m_AllowAnyInterface || m_InterfaceKind == kInterfaceRS232 ||
           (m_AllowNetwork && m_InterfaceKind == kInterfaceTCPIP);
  }
  const char *GetSensorName() const override { return "Test3"; }
  void SetDefaultParams(ParamExchange &params, HWInterface *) override {
    params.SetInt("IP_RingBufferSize", 512, false);
    params.SetInt("IP_Baudrate", 115200, false);
  }
  // A frame is m_ValuesPerFrame groups of three bytes; its start is recognised by the first group.
  bool CheckFrameStart(const uint8_t *data, int length, int &offset) override {
    while (offset + GetFrameLength() <= length) {
      if ((data[offset] >> 6) == 0 && (data[offset + 1] >> 6) == 1 && (data[offset + 2] >> 6) == 2) return true;
      ++offset;
    }
    return false;
  }
  int32_t GetRawValue(const uint8_t *data, int &offset, int &) override {
    const int32_t raw = ((data[offset + 2] & 0x0F) * 64 + (data[offset + 1] & 0x3F)) * 64 + (data[offset] & 0x3F);
    offset += 3;
    return raw;
  }
  // Raw values from 16000 on are the sensor's error codes.
  double Scale(int32_t raw, int, int) override { return raw >= 16000 ? ScaleErrorValue(raw) : raw / 1000.0; }
  int32_t GetErrorValue(int32_t raw) override { return 16000 - raw; }
  double GetErrorScaled(int32_t) override { return 99.0; }
  int GetFrameLength() override { return 3 * m_ValuesPerFrame; }
  int GetValuesPerFrame() override { return m_ValuesPerFrame; }

  int BuildCommand(ParamExchange &params, std::string &text) override {
    const std::string command = params.GetStringRef("S_Command", nullptr);
    if (command != "PING" && command != "Dat_Out_On" && command != "Dat_Out_Off")
      return m_Error.Error_SetText(ERR_UNKNOWN_SENSOR_COMMAND, command.c_str());
    text = command + "\r";
    return ERR_NOERROR;
  }

  // Waits (in 1 ms steps) for "OK " ... "\r" in the command ring and stores the answer as
  // SA_CompleteAnswer; -8 when nothing complete arrives within CP_SensorAnswerTimeout (300 ms).
  int ReadAnswer(ParamExchange &params) override {
    const int timeout = params.GetIntDefault("CP_SensorAnswerTimeout", 300, 0, 100000, nullptr);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    HWInterface *dev = CmdHWDev();
    do {
      dev->Read();
      RingBuffer &ring = dev->Ring();
      std::lock_guard<std::recursive_mutex> reader(ring.ReaderLock());
      const int start = ring.Find(reinterpret_cast<const uint8_t *>("OK "), 3, 0);
      if (start >= 0) {
        const int stop = ring.Find(reinterpret_cast<const uint8_t *>("\r"), 1, start);
        if (stop >= 0) {
          ring.Read(nullptr, start);
          std::string answer(static_cast<std::size_t>(stop - start + 1), '\0');
          ring.Read(reinterpret_cast<uint8_t *>(answer.data()), stop - start + 1);
          params.SetString("SA_CompleteAnswer", answer, true);
          return ERR_NOERROR;
        }
      }
    } while ((std::this_thread::sleep_for(std::chrono::milliseconds(1)), std::chrono::steady_clock::now() < end));
    if (params.GetBoolDefault("CP_CheckNoSensorAnswer", false)) return ERR_NO_ANSWER_RECEIVED;
    return OnReadAnswerError(params, ERR_TIMEOUT_READING_FROM_SENSOR, "Waiting for 'OK '");
  }

  int InterpretAnswer(ParamExchange &params) override {
    const std::string answer = params.GetStringRef("SA_CompleteAnswer", nullptr);
    const std::string command = params.GetStringRef("S_Command", nullptr);
    if (answer != "OK " + command + "\r") return ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND;
    ++m_Answers;
    return ERR_NOERROR;
  }

  void OnDataReceived(const uint8_t *data, int length) override {
    if (m_ThrowOnData) throw std::runtime_error("family fault on the reading thread");
    m_BytesReceived += length;
    KqSensor::OnDataReceived(data, length);
  }

  int ApplyParams(ParamExchange &params) override {
    const std::string command = params.GetStringRef("S_Command", nullptr);
    if (command == "Dat_Out_On") m_DataOn = true;
    if (command == "Dat_Out_Off") m_DataOn = false;
    return KqSensor::ApplyParams(params);
  }

  // The loss counts as a long run without GetError leaves them.
  void SetLossCountsForTest(int32_t overflow, int32_t syncLost) {
    m_Overflow = overflow;
    m_SyncLost = syncLost;
  }

  // Set before the sensor opens (the timer thread reads it).
  int m_ValuesPerFrame = 1;
  int m_Answers = 0;
  bool m_AllowNetwork = false;
  bool m_AllowAnyInterface = false;
  bool m_ThrowOnData = false;
  // Every byte the reading thread stored, overwritten ones included: a test can wait for bytes to
  // arrive without a fetch that would touch the ring's counts.
  std::atomic<int> m_BytesReceived{0};
};

}  // namespace tavolix::testing

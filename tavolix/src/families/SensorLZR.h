#pragma once
// SensorLZR: the common class of the laser triangulation sensors. It holds what the models share:
// the current command format (frames built from the code table, answers read from the ring and
// checked), the older format's answer reading, the data frames (binary, text, the KartoA card's
// words and three-byte frames) and the scaling of raw values with the sensor's error codes.
// The models (SensorLaskoC and the others) supply their code table bit, their parameters per
// command and what a good answer changes.
//
// The pauses a command needs (a sensor that resets or changes its line) go through Pause(), which
// tests replace so that they need not wait.
#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "families/LaskoFrames.h"
#include "sensor/KqSensor.h"

namespace tavolix {

// One bit per interface kind (1 << kind) for a model's list of accepted interfaces.
constexpr uint32_t InterfaceBit(int32_t kind) { return 1u << kind; }

class SensorLZR : public KqSensor {
 public:
  using SleepFn = std::function<void(int ms)>;

  // Pauses of the command sequences go through this function (nullptr: really sleep).
  void SetSleepForTest(SleepFn sleep) { m_Sleep = std::move(sleep); }

  bool IsInterfaceSupported() override { return (InterfaceMask() & InterfaceBit(m_InterfaceKind)) != 0; }
  double GetErrorScaled(int32_t raw) override;
  bool CheckFrameStart(const uint8_t *data, int length, int &offset) override;
  int32_t GetRawValue(const uint8_t *data, int &offset, int &extra) override;
  int GetFrameLength() override;
  int GetFrameTrailerLength() override;
  int BuildCommand(ParamExchange &params, std::string &commandText) override;
  int ReadAnswer(ParamExchange &params) override;
  int ApplyParams(ParamExchange &params) override;

  // The frame layouts of the family's data stream.
  enum class FrameKind { Binary, Text, KartoA, ThreeByte };
  FrameKind CurrentFrameKind() const;

  // The sensor's error codes above 16367 (16370 -1, 16372 -2, 16374 -3, 16376 -4, 16378 -5; others
  // -9999).
  static int32_t ErrorNumberOf(int32_t errorRaw);

 protected:
  // The accepted interfaces (InterfaceBit of each kind).
  virtual uint32_t InterfaceMask() const = 0;
  // The model's bit in the current code table (0 for a model that uses its own table).
  virtual uint32_t ModelBit() const = 0;
  // The current code of a command for this model, 0 when it has none.
  virtual uint16_t CodeOf(const std::string &command) const;
  // The parameter words a command sends (read from "SP_" parameters); a missing or out-of-range
  // parameter is recorded in m_Error, and then the command is not sent.
  void CommandWords(const std::string &command, ParamExchange &params, std::vector<uint32_t> &words);
  // Models whose values come as three-byte frames (a KartoA card still delivers its own words).
  virtual bool ThreeByteFrames() const { return false; }
  // The sensor's text for an error number of its answer ("" when it has none).
  virtual const char *AnswerErrorText(int number, bool older) const;

  // Reads an answer of the current format into SA_CompleteAnswer (deadline CP_SensorAnswerTimeout,
  // default 300 ms).
  int ReadCurrentAnswer(ParamExchange &params);
  // Reads an answer of the older format ("LZ", p + 4 bytes) into SA_CompleteAnswer.
  int ReadOlderAnswer(ParamExchange &params, int defaultTimeoutMs, const char *context);
  // The current answer check of SA_CompleteAnswer against the command's code; a good answer's
  // payload goes to payload. Sensor errors store SA_ErrorNumber and SA_ErrorText.
  int CheckAnswer(ParamExchange &params, std::string &payload);
  int CheckOlderAnswer(ParamExchange &params, uint8_t expectedCode, std::string &payload);

  // Scaling of the family: r up to maxValid is (r * 1.02 / divisor - 0.01) * m_Range (the raw value
  // itself while m_Range is 0) and becomes the channel's last valid value; above, errorRaw is the
  // sensor's error code in the 16368.. numbering, scaled by m_ScaleErrorValues.
  double ScaleStandard(int32_t raw, int channel, int32_t maxValid, double divisor, int32_t errorRaw);
  double ScaleError(int channel, int32_t errorRaw);

  // Interfaces whose settings differ from the parameters get them (a failure is taken over).
  int ApplyInterfaceParams(ParamExchange &params);
  // A pause, then the buffers cleared; with checkLine the line errors of the pause are discarded.
  void PauseAndClear(int ms, bool checkLine);
  void Pause(int ms);

  double m_LastValid[2] = {-1.0, -1.0};

 private:
  // The wait for an answer's first bytes; with CP_CheckNoSensorAnswer other data end it with -20.
  int WaitForAnswerStart(ParamExchange &params, const char *pattern, const TCExactTimeDiff &deadline);
  int TakeVerdict(ParamExchange &params, const lasko::AnswerVerdict &verdict, bool older, std::string &payload);

  SleepFn m_Sleep;
};

}  // namespace tavolix

#include "families/CommonSensor.h"

#include <climits>

namespace tavolix {

void CommonSensor::SetDefaultParams(ParamExchange &params, HWInterface *) {
  params.SetInt("IP_RingBufferSize", kRingBufferDefault, false);
}

int CommonSensor::BuildCommand(ParamExchange &params, std::string &) {
  const std::string command = params.GetStringRef("S_Command", nullptr);
  return m_Error.Error_SetText(ERR_UNKNOWN_SENSOR_COMMAND, command.c_str());
}

int CommonSensor::ReadAnswer(ParamExchange &params) {
  const int timeout = params.GetIntDefault("CP_SensorAnswerTimeout", 300, 0, INT_MAX, &m_Error);
  const bool checkNoAnswer = params.GetBoolDefault("CP_CheckNoSensorAnswer", false);
  HWInterface *dev = CmdHWDev();
  // Waits for the whole timeout: without the device's protocol, nothing tells where an answer ends.
  const TCExactTimeDiff deadline(timeout);
  uint8_t never = 0;
  dev->PeekData(&never, 1, INT_MAX - 1, deadline);
  RingBuffer &ring = dev->Ring();
  std::string answer(static_cast<std::size_t>(ring.Used()), '\0');
  answer.resize(static_cast<std::size_t>(ring.Read(reinterpret_cast<uint8_t *>(answer.data()),
                                                   static_cast<int>(answer.size()))));
  if (answer.empty()) {
    if (checkNoAnswer) return ERR_NO_ANSWER_RECEIVED;
    return OnReadAnswerError(params, ERR_TIMEOUT_READING_FROM_SENSOR, "Waiting for an answer");
  }
  params.SetString("SA_CompleteAnswer", answer, true);
  return ERR_NOERROR;
}

}  // namespace tavolix

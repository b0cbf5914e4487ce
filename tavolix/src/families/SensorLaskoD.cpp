#include "families/SensorLaskoD.h"

#include "families/LaskoCommands.h"

namespace tavolix {

uint32_t SensorLaskoD::ModelBit() const { return lasko::kModelD; }

double SensorLaskoD::SpeedRate() const {
  return m_Speed >= 0 && m_Speed <= 4 ? 2500.0 / static_cast<double>(1 << m_Speed) : 0.0;
}

int SensorLaskoD::OnReadAnswerError(ParamExchange &params, int code, const std::string &message) {
  // In video mode the sensor streams the video signal and does not answer: no answer is expected.
  if (params.GetStringRef("S_Command", nullptr) == "Set_VideoMode") return ERR_NO_ANSWER_RECEIVED;
  return SensorLaskoC::OnReadAnswerError(params, code, message);
}

}  // namespace tavolix

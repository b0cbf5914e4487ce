#include "families/SensorLaskoG.h"

#include "families/LaskoCommands.h"

namespace tavolix {

uint32_t SensorLaskoG::ModelBit() const { return lasko::kModelG; }

int SensorLaskoG::BaudrateDefault(int32_t kind) const {
  return kind == kInterfaceRS232 || kind == kInterfaceKartoA || kind == kInterfaceKartoB ? 691200 : 0;
}

double SensorLaskoG::GetSamplerate() {
  static const double kRates[] = {10000, 5000, 2500, 20000};
  m_Samplerate = m_Speed >= 0 && m_Speed <= 3 ? kRates[m_Speed] : 0.0;
  return m_Samplerate;
}

double SensorLaskoG::Scale(int32_t raw, int index, int) {
  if (index == 1) return raw / 65535.0 * 100.0;  // intensity in percent
  return ScaleStandard(raw, 0, 65519, 65520.0, ErrorCodeOf(raw));
}

int SensorLaskoG::SendDone(ParamExchange &params, int sendResult) {
  const int result = SensorLaskoC::SendDone(params, sendResult);
  // The frames change as soon as the sensor has the command, answered or not.
  if (result == ERR_NOERROR && params.GetStringRef("S_Command", nullptr) == "Transmit_Intensity")
    m_Intensity.store(params.GetIntDefault("SP_TransmitIntensity", 0, 0, 1, nullptr) != 0);
  return result;
}

int SensorLaskoG::OnReadAnswerError(ParamExchange &params, int code, const std::string &message) {
  // The answer may be lost among frames of the new layout: a missing answer is not an error here.
  if (params.GetStringRef("S_Command", nullptr) == "Transmit_Intensity") return ERR_NO_ANSWER_RECEIVED;
  return SensorLaskoC::OnReadAnswerError(params, code, message);
}

}  // namespace tavolix

#include "families/SensorLaskoE.h"

#include <cstdlib>

#include "families/LaskoCommands.h"

namespace tavolix {

uint32_t SensorLaskoE::ModelBit() const { return lasko::kModelE; }

int SensorLaskoE::BaudrateDefault(int32_t kind) const {
  if (kind == kInterfaceKartoA || kind == kInterfaceKartoB) return 691200;
  return SensorLaskoC::BaudrateDefault(kind);
}

void SensorLaskoE::CommandWords(const std::string &command, ParamExchange &params, std::vector<uint32_t> &words) {
  auto req = [&](const char *name, int32_t min, int32_t max) {
    words.push_back(static_cast<uint32_t>(params.GetIntRequired(name, min, max, &m_Error)));
  };
  if (command == "Set_AvX") {
    req("SP_AvIndex", 0, 65535);
  } else if (command == "Multilayer") {
    req("SP_NumberLayers", 1, 255);
  } else if (command == "Refraction") {
    words.push_back(lasko::FloatWord(params.GetDoubleRequired("SP_RefractIndex", 1.0, 10.0, &m_Error)));
  } else if (command == "Set_Av_T") {
    req("SP_AvType", 0, 255);
  }
}

int SensorLaskoE::ApplyParams(ParamExchange &params) {
  if (params.GetStringRef("S_Command", nullptr) == "Get_Info") {
    // The text gives the rate as "Samplerate: <Hz>"; kept as a number.
    TCString text;
    if (params.GetString("SA_Samplerate", text)) {
      const double rate = std::strtod(text.c_str(), nullptr);
      params.SetDouble("SA_Samplerate", rate, true);
      m_Samplerate = rate;
      m_SettingsChanged.store(true);
    }
  }
  return SensorLaskoC::ApplyParams(params);
}

}  // namespace tavolix

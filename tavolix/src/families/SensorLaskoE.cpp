#include "families/SensorLaskoE.h"

#include <cstdlib>

#include "families/LaskoCommands.h"

namespace tavolix {

uint32_t SensorLaskoE::ModelBit() const { return lasko::kModelE; }

int SensorLaskoE::BaudrateDefault(int32_t kind) const {
  if (kind == kInterfaceKartoA || kind == kInterfaceKartoB) return 691200;
  return SensorLaskoC::BaudrateDefault(kind);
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

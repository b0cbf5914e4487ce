#pragma once
// The two settings reports of the laser triangulation sensors, parsed into "SA_" parameters:
// the "Get_Info" text (lines "key: value") and the "Get_Settings" binary words.
#include <string_view>

#include "params/ParamExchange.h"

namespace tavolix::lasko {

// Lines split at LF, key before the first ":", both trimmed; the model line (for example "Lasko C")
// gives SA_Sensor and SA_SensorType; known keys give typed values, any other key "SA_" + key.
// olderKeys: the older model's text, which has "Article", "Option" and "Serie" for "A/N", "O/N", "S/N".
void ParseInfoText(std::string_view payload, std::string_view modelLine, ParamExchange &params,
                   bool olderKeys = false);

// Words needed by ParseSettings.
constexpr int kSettingsWords = 20;
// The "Get_Settings" payload (big-endian words). withSpeed: the model stores the speed word
// (a model without speed skips it). A payload of fewer than kSettingsWords words is refused: false,
// nothing stored.
bool ParseSettings(std::string_view payload, bool withSpeed, ParamExchange &params);

}  // namespace tavolix::lasko

#include "families/LaskoInfo.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "families/LaskoFrames.h"
#include "support/TCString.h"

namespace tavolix::lasko {

namespace {

// Trims blanks, and the line ends and zero padding a word-aligned payload brings along.
std::string TrimField(std::string_view s) {
  const char *kBlank = " \t\r\n";
  std::size_t b = 0, e = s.size();
  while (b < e && (std::strchr(kBlank, s[b]) || s[b] == '\0')) ++b;
  while (e > b && (std::strchr(kBlank, s[e - 1]) || s[e - 1] == '\0')) --e;
  return std::string(s.substr(b, e - b));
}

// The leading integer of a value ("1500 Hz" -> 1500); false when it has none.
bool LeadingInt(const std::string &value, long &out) {
  const char *start = value.c_str();
  char *end = nullptr;
  out = std::strtol(start, &end, 10);
  return end != start;
}

struct Choice {
  const char *text;
  int value;
};

// A value chosen from a list of texts (compared without regard to case); nothing stored otherwise.
template <std::size_t N>
void StoreChoice(ParamExchange &params, const char *name, const std::string &value, const Choice (&choices)[N]) {
  for (const Choice &c : choices)
    if (EqualsNoCase(value, c.text)) {
      params.SetInt(name, c.value, true);
      return;
    }
}

void StoreInt(ParamExchange &params, const char *name, const std::string &value) {
  long n = 0;
  if (LeadingInt(value, n)) params.SetInt(name, static_cast<int32_t>(n), true);
}

void StoreDouble(ParamExchange &params, const char *name, const std::string &value) {
  const char *start = value.c_str();
  char *end = nullptr;
  const double d = std::strtod(start, &end);
  if (end != start) params.SetDouble(name, d, true);
}

void StoreKey(ParamExchange &params, const std::string &key, const std::string &value, bool olderKeys) {
  static const Choice kOutChannel[] = {{"analog", 0}, {"digital", 1}};
  static const Choice kFilter[] = {{"moving average", 0}, {"median", 1}};
  static const Choice kDigital[] = {{"binary", 0}, {"ascii", 1}};
  static const Choice kMode[] = {{"continuous", 0}, {"time", 1}, {"trigger", 2}};
  static const Choice kKey[] = {{"unlock", 0}, {"lock", 1}, {"auto lock", 2}};
  static const Choice kSave[] = {{"no save", 0}, {"save at each time", 1}};
  static const Choice kExtern[] = {{"as teach in", 0}, {"as output trigger", 1}};
  static const Choice kPeak[] = {{"global maximum", 0}, {"first peak", 1}, {"last peak", 2}};
  static const Choice kThreshold[] = {
      {"lower as standard", 0}, {"standard", 1}, {"higher as standard", 2}, {"highest", 3}};

  // The older model names its number lines differently; for the others these are lines like any.
  if (key == "A/N" || (olderKeys && key == "Article")) {
    params.SetString("SA_ArticeNumber", value, true);
  } else if (key == "O/N" || (olderKeys && key == "Option")) {
    params.SetString("SA_Option", value, true);
  } else if (key == "S/N" || (olderKeys && key == "Serie")) {
    params.SetString("SA_SerialNumber", value, true);
  } else if (key == "MR") {
    long n = 0;
    if (LeadingInt(value, n)) params.SetDouble("SA_Range", static_cast<double>(n), true);
  } else if (key == "SoftVer") {
    params.SetString("SA_Softwareversion", value, true);
  } else if (key == "BootVer") {
    params.SetString("SA_BootLoaderVer", value, true);
  } else if (key == "Date") {
    params.SetString("SA_Date", value, true);
  } else if (key == "Out Channel") {
    StoreChoice(params, "SA_OutputType", value, kOutChannel);
  } else if (key == "Analog Error" || key == "Anlog Error") {
    static constexpr std::string_view kAfterCycles = "error value after cycles";
    long cycles = 0;
    if (value.compare(0, kAfterCycles.size(), kAfterCycles) == 0) {
      std::string rest = value.substr(kAfterCycles.size());
      std::size_t digit = rest.find_first_of("0123456789");
      if (digit != std::string::npos && LeadingInt(rest.substr(digit), cycles))
        params.SetInt("SA_ErrorHandler", static_cast<int32_t>(cycles), true);
    } else if (value == "last value") {
      params.SetInt("SA_ErrorHandler", 0, true);
    } else if (value == "error value") {
      params.SetInt("SA_ErrorHandler", 1, true);
    }
  } else if (key == "Filter Type") {
    StoreChoice(params, "SA_AvType", value, kFilter);
  } else if (key == "Filter Number") {
    int32_t type = 0;
    params.GetInt("SA_AvType", type);
    StoreInt(params, type == 1 ? "SA_MedianIndex" : "SA_MovingCount", value);
  } else if (key == "Scanrate") {
    long rate = 0;
    int speed = -1;
    if (LeadingInt(value, rate)) {
      static const int kRates[] = {1500, 1000, 750, 375, 50};
      for (int i = 0; i < 5; ++i)
        if (rate == kRates[i]) speed = i;
    }
    params.SetInt("SA_Speed", speed, true);
  } else if (key == "type of digital output") {
    StoreChoice(params, "SA_ASCII", value, kDigital);
  } else if (key == "mode of analog/digital output") {
    StoreChoice(params, "SA_OutputMode", value, kMode);
  } else if (key == "output time [ms]") {
    StoreInt(params, "SA_OutputTime", value);
  } else if (key == "key status") {
    StoreChoice(params, "SA_KeyLock", value, kKey);
  } else if (key == "mode of save setting") {
    StoreChoice(params, "SA_SaveSettingsMode", value, kSave);
  } else if (key == "mode of extern input") {
    StoreChoice(params, "SA_ExtInputMode", value, kExtern);
  } else if (key == "peak searching") {
    StoreChoice(params, "SA_PeakSearching", value, kPeak);
  } else if (key == "threshold") {
    StoreChoice(params, "SA_Threshold", value, kThreshold);
  } else if (key == "Teach value 1") {
    StoreDouble(params, "SA_TeachValue1", value);
  } else if (key == "Teach value 2") {
    StoreDouble(params, "SA_TeachValue2", value);
  } else {
    params.SetString("SA_" + key, value, true);
  }
}

}  // namespace

void ParseInfoText(std::string_view payload, std::string_view modelLine, ParamExchange &params, bool olderKeys) {
  std::size_t start = 0;
  while (start < payload.size()) {
    std::size_t end = payload.find('\n', start);
    if (end == std::string_view::npos) end = payload.size();
    const std::string_view line = payload.substr(start, end - start);
    start = end + 1;
    const std::size_t colon = line.find(':');
    const std::string key = TrimField(line.substr(0, colon));
    const std::string value = colon == std::string_view::npos ? std::string() : TrimField(line.substr(colon + 1));
    if (key.empty()) continue;
    if (!modelLine.empty() && key == modelLine) {
      params.SetString("SA_Sensor", key, true);
      params.SetString("SA_SensorType", value, true);
    } else {
      StoreKey(params, key, value, olderKeys);
    }
  }
}

bool ParseSettings(std::string_view payload, bool withSpeed, ParamExchange &params) {
  const int words = static_cast<int>(payload.size() / 4);
  if (words < kSettingsWords) return false;
  int next = 0;
  auto word = [&] { return BigEndianWord(payload, 4 * static_cast<std::size_t>(next++)); };
  auto integer = [&](const char *name) { params.SetInt(name, static_cast<int32_t>(word()), true); };
  integer("SA_OutputType");
  params.SetDouble("SA_TeachValue1", WordFloat(word()), true);
  params.SetDouble("SA_TeachValue2", WordFloat(word()), true);
  integer("SA_ErrorHandler");
  const int32_t avType = static_cast<int32_t>(word());
  params.SetInt("SA_AvType", avType, true);
  integer(avType != 0 ? "SA_MedianIndex" : "SA_MovingCount");
  if (withSpeed)
    integer("SA_Speed");
  else
    word();
  integer("SA_SensorBaudrate");
  integer("SA_ASCII");
  integer("SA_OutputMode");
  integer("SA_OutputTime");
  integer("SA_KeyLock");
  integer("SA_SaveSettingsMode");
  integer("SA_ExtInputMode");
  integer("SA_PeakSearching");
  integer("SA_Threshold");
  if (words > kSettingsWords) params.SetDouble("SA_Range", static_cast<double>(word()), true);
  for (const char *name : {"SA_Reserved1", "SA_Reserved2", "SA_Reserved3", "SA_Reserved4"}) integer(name);
  return true;
}

}  // namespace tavolix::lasko

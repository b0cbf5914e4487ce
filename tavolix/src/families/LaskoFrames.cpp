#include "families/LaskoFrames.h"

#include <cstring>

#include "support/ErrorCodes.h"

namespace tavolix::lasko {

namespace {

constexpr uint32_t kAnswerEnd = 0x20200D0A;
constexpr uint8_t kAnswerBit = 0x80;
constexpr uint8_t kErrorBit = 0x40;

void PutWord(std::string &out, uint32_t w) {
  out += static_cast<char>(w >> 24);
  out += static_cast<char>(w >> 16);
  out += static_cast<char>(w >> 8);
  out += static_cast<char>(w);
}

uint8_t At(std::string_view s, std::size_t i) { return static_cast<uint8_t>(s[i]); }

}  // namespace

std::string BuildCommandFrame(uint16_t code, const std::vector<uint32_t> &words) {
  std::string out = "+++\rLZR1 ";
  if (code > 0xFF) {
    out[7] = '2';
    out[8] = 0x10;
  }
  out += static_cast<char>(code & 0xFF);
  out += '\0';
  out += static_cast<char>(words.size() + 2);
  for (uint32_t w : words) PutWord(out, w);
  return out;
}

std::string BuildOlderCommandFrame(uint8_t code, std::string_view parameterBytes) {
  std::string out = "+++\rLZ";
  out += static_cast<char>(code);
  out += static_cast<char>(parameterBytes.size());
  out.append(parameterBytes);
  return out;
}

uint32_t FloatWord(double value) {
  const float f = static_cast<float>(value);
  uint32_t w = 0;
  std::memcpy(&w, &f, sizeof w);
  return w;
}

float WordFloat(uint32_t word) {
  float f = 0;
  std::memcpy(&f, &word, sizeof f);
  return f;
}

uint32_t BigEndianWord(std::string_view b, std::size_t at) {
  return (uint32_t{At(b, at)} << 24) | (uint32_t{At(b, at + 1)} << 16) | (uint32_t{At(b, at + 2)} << 8) |
         At(b, at + 3);
}

int CurrentAnswerLength(uint8_t lengthByte) { return 4 * lengthByte + 4; }
int OlderAnswerLength(uint8_t lengthByte) { return lengthByte + 4; }

AnswerVerdict CheckCurrentAnswer(std::string_view a, uint16_t expectedCode) {
  AnswerVerdict v;
  if (a.size() < 12 || a.size() < static_cast<std::size_t>(CurrentAnswerLength(At(a, 7)))) {
    v.code = ERR_SENSOR_ANSWER_TOO_SHORT;
    return v;
  }
  const int L = At(a, 7);
  if (a.substr(0, 3) != "LZR") {
    v.code = ERR_UNKNOWN_SENSOR_ANSWER;
    v.text = "Answer does not start with 'LZR'";
  } else if (!(At(a, 4) & kAnswerBit)) {
    v.code = ERR_UNKNOWN_SENSOR_ANSWER;
    v.text = "Answer bit not set";
  } else if (BigEndianWord(a, 4 * static_cast<std::size_t>(L)) != kAnswerEnd) {
    v.code = ERR_UNKNOWN_SENSOR_ANSWER;
    v.text = "Answer does not end with 0x20200d0a";
  } else if (At(a, 4) & kErrorBit) {
    v.code = ERR_SENSOR_ANSWER_ERROR;
    v.errorNumber = At(a, 11);
  } else if ((At(a, 3) - '1') * 256 + At(a, 5) != expectedCode) {
    v.code = ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND;
  } else {
    // L >= 2 here: a smaller L leaves fewer than 12 bytes, refused above.
    v.payload = std::string(a.substr(8, 4 * static_cast<std::size_t>(L - 2)));
  }
  return v;
}

AnswerVerdict CheckOlderAnswer(std::string_view a, uint8_t expectedCode) {
  AnswerVerdict v;
  if (a.size() < 4 || a.size() < static_cast<std::size_t>(OlderAnswerLength(At(a, 3)))) {
    v.code = ERR_SENSOR_ANSWER_TOO_SHORT;
    return v;
  }
  const uint8_t flags = At(a, 2);
  if (a.substr(0, 2) != "LZ") {
    v.code = ERR_UNKNOWN_SENSOR_ANSWER;
    v.text = "Answer does not start with 'LZ'";
  } else if (!(flags & kAnswerBit)) {
    v.code = ERR_UNKNOWN_SENSOR_ANSWER;
    v.text = "Answer bit not set";
  } else if (flags & kErrorBit) {
    v.code = ERR_SENSOR_ANSWER_ERROR;
    // An error answer without payload has no number: 0 has no text.
    v.errorNumber = a.size() > 4 ? At(a, 4) : 0;
  } else if ((flags & 0x3F) != (expectedCode & 0x3F)) {
    v.code = ERR_SENSOR_ANSWER_DOES_NOT_MATCH_COMMAND;
  } else {
    v.payload = std::string(a.substr(4, At(a, 3)));
  }
  return v;
}

const char *CurrentErrorText(int number) {
  switch (number) {
    case 1: return "Command unknown";
    case 2: return "Incorrect parameter value";
    case 3: return "Invalid parameter";
    case 4: return "Timeout";
    case 5: return "Command failed";
    case 6: return "Warning for averaging type and averaging number";
    default: return "";
  }
}

const char *OlderErrorText(int number) {
  switch (number) {
    case 2: return "Command error";
    case 3: return "Faulty number of parameters";
    case 4: return "Timeout";
    default: return "";
  }
}

}  // namespace tavolix::lasko

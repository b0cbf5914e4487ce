#include "instruments/MeterFrames.h"

#include <stdexcept>

namespace instruments {

namespace {

// Seven-segment codes of the VC8X0 display; bits 6..4 go to the first byte of a digit, 3..0 to
// the second.
int Segments(char c) {
  switch (c) {
    case '0': return 0x7D;
    case '1': return 0x05;
    case '2': return 0x5B;
    case '3': return 0x1F;
    case '4': return 0x27;
    case '5': return 0x3E;
    case '6': return 0x7E;
    case '7': return 0x15;
    case '8': return 0x7F;
    case '9': return 0x3F;
    case 'L': return 0x68;
    case ' ': return 0x00;
    default: throw std::invalid_argument(std::string("no segment code for '") + c + "'");
  }
}

bool IsNumber(const std::string &digits) {
  return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

// A display text split into sign and digits; the point must follow the range's integer digits
// (no point when they fill the display).
struct Digits {
  bool negative = false;
  std::string digits;
};

Digits Split(const std::string &display, int integerDigits, bool canBeNegative, size_t minDigits, size_t maxDigits,
             const char *label) {
  Digits d;
  std::string text = display;
  d.negative = !text.empty() && text[0] == '-';
  if (d.negative) text.erase(0, 1);
  const size_t point = text.find('.');
  d.digits = text;
  if (point != std::string::npos) d.digits.erase(point, 1);
  const size_t before = point == std::string::npos ? d.digits.size() : point;
  const bool pointRight =
      before == static_cast<size_t>(integerDigits) && (point != std::string::npos) == (before < d.digits.size());
  if ((d.negative && !canBeNegative) || !IsNumber(d.digits) || d.digits.size() < minDigits ||
      d.digits.size() > maxDigits || !pointRight)
    throw std::invalid_argument("display " + display + " does not fit the range " + label);
  return d;
}

constexpr unsigned char Ac = 8, Dc = 4, Auto = 2, Rs232 = 1;
// Byte 10: micro 8, nano 4, kilo 2, diode 1. Byte 11: milli 8, percent 4, mega 2, beep 1.
// Byte 12: farad 8, ohm 4. Byte 13: ampere 8, volt 4, hertz 2. Byte 14 (VC840): degrees Celsius 1.
constexpr unsigned char Micro = 8, Nano = 4, Kilo = 2, Diode = 1, Milli = 8, Percent = 4, Mega = 2;
constexpr unsigned char Farad = 8, Ohm = 4, Ampere = 8, Volt = 4, Hertz = 2, Celsius = 1;

}  // namespace

// The ranges of the two 4000-count meters (degrees Celsius: the VC840 only).
const std::vector<Vc8x0Range> &Vc8x0Ranges() {
  static const std::vector<Vc8x0Range> ranges{
      {"mV DC 400.0", 3, 1E-3L, true, Dc | Auto | Rs232, {0, Milli, 0, Volt, 0}},
      {"V DC 4.000", 1, 1, true, Dc | Auto | Rs232, {0, 0, 0, Volt, 0}},
      {"V DC 40.00", 2, 1, true, Dc | Auto | Rs232, {0, 0, 0, Volt, 0}},
      {"V DC 400.0", 3, 1, true, Dc | Auto | Rs232, {0, 0, 0, Volt, 0}},
      {"V DC 1000", 4, 1, true, Dc | Auto | Rs232, {0, 0, 0, Volt, 0}},
      {"V AC 4.000", 1, 1, false, Ac | Auto | Rs232, {0, 0, 0, Volt, 0}},
      {"V AC 40.00", 2, 1, false, Ac | Auto | Rs232, {0, 0, 0, Volt, 0}},
      {"V AC 400.0", 3, 1, false, Ac | Auto | Rs232, {0, 0, 0, Volt, 0}},
      {"V AC 750", 4, 1, false, Ac | Auto | Rs232, {0, 0, 0, Volt, 0}},
      {"uA DC 400.0", 3, 1E-6L, true, Dc | Auto | Rs232, {Micro, 0, 0, Ampere, 0}},
      {"uA DC 4000", 4, 1E-6L, true, Dc | Auto | Rs232, {Micro, 0, 0, Ampere, 0}},
      {"mA DC 40.00", 2, 1E-3L, true, Dc | Auto | Rs232, {0, Milli, 0, Ampere, 0}},
      {"mA DC 400.0", 3, 1E-3L, true, Dc | Auto | Rs232, {0, Milli, 0, Ampere, 0}},
      {"A DC 4.000", 1, 1, true, Dc | Auto | Rs232, {0, 0, 0, Ampere, 0}},
      {"A DC 10.00", 2, 1, true, Dc | Auto | Rs232, {0, 0, 0, Ampere, 0}},
      {"uA AC 400.0", 3, 1E-6L, false, Ac | Auto | Rs232, {Micro, 0, 0, Ampere, 0}},
      {"uA AC 4000", 4, 1E-6L, false, Ac | Auto | Rs232, {Micro, 0, 0, Ampere, 0}},
      {"mA AC 40.00", 2, 1E-3L, false, Ac | Auto | Rs232, {0, Milli, 0, Ampere, 0}},
      {"mA AC 400.0", 3, 1E-3L, false, Ac | Auto | Rs232, {0, Milli, 0, Ampere, 0}},
      {"A AC 4.000", 1, 1, false, Ac | Auto | Rs232, {0, 0, 0, Ampere, 0}},
      {"A AC 10.00", 2, 1, false, Ac | Auto | Rs232, {0, 0, 0, Ampere, 0}},
      {"Ohm 400.0", 3, 1, false, Auto | Rs232, {0, 0, Ohm, 0, 0}},
      {"kOhm 4.000", 1, 1E3L, false, Auto | Rs232, {Kilo, 0, Ohm, 0, 0}},
      {"kOhm 40.00", 2, 1E3L, false, Auto | Rs232, {Kilo, 0, Ohm, 0, 0}},
      {"kOhm 400.0", 3, 1E3L, false, Auto | Rs232, {Kilo, 0, Ohm, 0, 0}},
      {"MOhm 4.000", 1, 1E6L, false, Auto | Rs232, {0, Mega, Ohm, 0, 0}},
      {"MOhm 40.00", 2, 1E6L, false, Auto | Rs232, {0, Mega, Ohm, 0, 0}},
      {"nF 4.000", 1, 1E-9L, false, Auto | Rs232, {Nano, 0, Farad, 0, 0}},
      {"nF 40.00", 2, 1E-9L, false, Auto | Rs232, {Nano, 0, Farad, 0, 0}},
      {"nF 400.0", 3, 1E-9L, false, Auto | Rs232, {Nano, 0, Farad, 0, 0}},
      {"uF 4.000", 1, 1E-6L, false, Auto | Rs232, {Micro, 0, Farad, 0, 0}},
      {"uF 40.00", 2, 1E-6L, false, Auto | Rs232, {Micro, 0, Farad, 0, 0}},
      {"uF 400.0", 3, 1E-6L, false, Auto | Rs232, {Micro, 0, Farad, 0, 0}},
      {"Hz 400.0", 3, 1, false, Auto | Rs232, {0, 0, 0, Hertz, 0}},
      {"kHz 4.000", 1, 1E3L, false, Auto | Rs232, {Kilo, 0, 0, Hertz, 0}},
      {"kHz 40.00", 2, 1E3L, false, Auto | Rs232, {Kilo, 0, 0, Hertz, 0}},
      {"kHz 400.0", 3, 1E3L, false, Auto | Rs232, {Kilo, 0, 0, Hertz, 0}},
      {"MHz 4.000", 1, 1E6L, false, Auto | Rs232, {0, Mega, 0, Hertz, 0}},
      {"MHz 40.00", 2, 1E6L, false, Auto | Rs232, {0, Mega, 0, Hertz, 0}},
      {"duty % 100.0", 3, 1, false, Rs232, {0, Percent, 0, 0, 0}},
      {"diode V 4.000", 1, 1, false, Rs232, {Diode, 0, 0, Volt, 0}},
      {"degC 1000", 4, 1, true, Rs232, {0, 0, 0, 0, Celsius}},
  };
  return ranges;
}

Frame Vc8x0Frame(const std::string &display, const Vc8x0Range &range) {
  Frame frame;
  std::string digits;
  bool negative = false;
  if (display == "0L") {
    frame.shows = Shows::Overload;
    digits = " 0L ";
  } else if (display.empty()) {
    frame.shows = Shows::Blank;
    digits = "    ";
  } else {
    const Digits d = Split(display, range.integerDigits, range.canBeNegative, 4, 4, range.label);
    digits = d.digits;
    negative = d.negative;
    frame.meant = std::stold(display) * range.unit;
  }
  unsigned char b[15] = {};
  for (int k = 1; k <= 14; ++k) b[k] = static_cast<unsigned char>(k << 4);
  b[1] |= range.flags;
  for (int i = 1; i <= 4; ++i) {
    const int code = Segments(digits[static_cast<size_t>(i - 1)]);
    b[2 * i] |= static_cast<unsigned char>(code >> 4);
    b[2 * i + 1] |= static_cast<unsigned char>(code & 0x0F);
  }
  if (negative) b[2] |= 0x08;
  // The point before digit integerDigits + 1 (bit 3 of that digit's first byte).
  if (frame.shows == Shows::Number && range.integerDigits < 4) b[2 * (range.integerDigits + 1)] |= 0x08;
  for (int k = 10; k <= 14; ++k) b[k] |= range.symbols[k - 10];
  frame.bytes.assign(reinterpret_cast<const char *>(b + 1), 14);
  return frame;
}

// The ranges as the meters report them: function and range nibbles, display digits, unit.
const std::vector<Vc9x0Range> &Vc9x0Ranges() {
  constexpr int Ac = 1, Dc = 2;
  static const std::vector<Vc9x0Range> ranges{
      {0, 0, 3, 1E-3L, "mV DC 400.00", true, Dc},    {1, 1, 1, 1, "V DC 4.0000", true, Dc},
      {1, 2, 2, 1, "V DC 40.000", true, Dc},          {1, 3, 3, 1, "V DC 400.00", true, Dc},
      {1, 4, 4, 1, "V DC 1000.0", true, Dc},          {2, 1, 1, 1, "V AC 4.0000", false, Ac},
      {2, 2, 2, 1, "V AC 40.000", false, Ac},         {2, 3, 3, 1, "V AC 400.00", false, Ac},
      {2, 4, 4, 1, "V AC 1000.0", false, Ac},         {3, 0, 3, 1E-3L, "mV AC 400.00", false, Ac},
      {4, 1, 3, 1, "Ohm 400.00", false, 0},           {4, 2, 1, 1E3L, "kOhm 4.0000", false, 0},
      {4, 3, 2, 1E3L, "kOhm 40.000", false, 0},       {4, 4, 3, 1E3L, "kOhm 400.00", false, 0},
      {4, 5, 1, 1E6L, "MOhm 4.0000", false, 0},       {4, 6, 2, 1E6L, "MOhm 40.000", false, 0},
      {5, 1, 2, 1E-9L, "nF 40.000", false, 0},        {5, 2, 3, 1E-9L, "nF 400.00", false, 0},
      {5, 3, 1, 1E-6L, "uF 4.0000", false, 0},        {5, 4, 2, 1E-6L, "uF 40.000", false, 0},
      {5, 5, 3, 1E-6L, "uF 400.00", false, 0},        {5, 6, 1, 1E-3L, "mF 4.0000", false, 0},
      {5, 7, 2, 1E-3L, "mF 40.000", false, 0},        {6, 0, 4, 1, "degC 1000.0", true, 0},
      {7, 0, 3, 1E-6L, "uA DC 400.00", true, Dc},     {7, 1, 4, 1E-6L, "uA DC 4000.0", true, Dc},
      {7, 0, 3, 1E-6L, "uA AC 400.00", false, Ac},    {7, 1, 4, 1E-6L, "uA AC 4000.0", false, Ac},
      {8, 0, 2, 1E-3L, "mA DC 40.000", true, Dc},     {8, 1, 3, 1E-3L, "mA DC 400.00", true, Dc},
      {8, 0, 2, 1E-3L, "mA AC 40.000", false, Ac},    {8, 1, 3, 1E-3L, "mA AC 400.00", false, Ac},
      {9, 1, 2, 1, "A DC 10.000", true, Dc},          {9, 1, 2, 1, "A AC 10.000", false, Ac},
      {11, 0, 1, 1, "diode V 4.0000", false, Dc},     {12, 0, 2, 1, "Hz 40.000", false, 0},
      {12, 1, 3, 1, "Hz 400.00", false, 0},           {12, 2, 1, 1E3L, "kHz 4.0000", false, 0},
      {12, 3, 2, 1E3L, "kHz 40.000", false, 0},       {12, 4, 3, 1E3L, "kHz 400.00", false, 0},
      {12, 5, 1, 1E6L, "MHz 4.0000", false, 0},       {12, 6, 2, 1E6L, "MHz 40.000", false, 0},
      {12, 7, 3, 1E6L, "MHz 400.00", false, 0},       {13, 0, 4, 1, "degF 1000.0", true, 0},
      {15, 0, 3, 1, "loop % 400.00", true, Dc},
  };
  return ranges;
}

Frame Vc9x0Frame(const std::string &display, const Vc9x0Range &range) {
  Frame frame;
  std::string digits;
  bool negative = false;
  if (display == "0L") {
    frame.shows = Shows::Overload;
    digits = "::0<:";  // ':' a blank digit, '<' the L
  } else {
    const Digits d = Split(display, range.integerDigits, range.canBeNegative, 4, 5, range.label);
    digits = d.digits;
    if (digits.size() == 4) digits += ':';  // a fifth nibble above 9: a four-digit display
    negative = d.negative;
    frame.meant = std::stold(display) * range.unit;
  }
  std::string bytes = digits;
  bytes += static_cast<char>('0' + range.range);
  bytes += static_cast<char>('0' + range.function);
  bytes += static_cast<char>('0' + range.status);
  bytes += static_cast<char>('0' + (negative ? 4 : 0));  // bit 2 of the option byte: minus
  bytes += "\r\n";
  frame.bytes = bytes;
  return frame;
}

const Vc8x0Range &Vc8x0RangeNamed(const std::string &label) {
  for (const Vc8x0Range &range : Vc8x0Ranges())
    if (label == range.label) return range;
  throw std::invalid_argument("no VC8X0 range " + label);
}

const Vc9x0Range &Vc9x0RangeNamed(const std::string &label) {
  for (const Vc9x0Range &range : Vc9x0Ranges())
    if (label == range.label) return range;
  throw std::invalid_argument("no VC9X0 range " + label);
}

}  // namespace instruments

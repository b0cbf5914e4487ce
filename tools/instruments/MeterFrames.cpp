#include "instruments/MeterFrames.h"

#include <stdexcept>

namespace instruments {

namespace {

// Seven-segment codes of the VC8X0 display; bit 6..4 go to the first byte of a digit, 3..0 to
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

long double PrefixFactor(char prefix) {
  switch (prefix) {
    case ' ': return 1;
    case 'n': return 1E-9L;
    case 'u': return 1E-6L;
    case 'm': return 1E-3L;
    case 'k': return 1E3L;
    case 'M': return 1E6L;
    default: throw std::invalid_argument(std::string("unknown prefix '") + prefix + "'");
  }
}

bool IsNumber(const std::string &digits) { return digits.find_first_not_of("0123456789") == std::string::npos; }

}  // namespace

Frame Vc8x0Frame(const std::string &display, char prefix) {
  std::string text = display;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  std::string digits;
  int pointBefore = 0;  // the digit (1..4) the point stands before, 0 for none
  for (char c : text) {
    if (c == '.') {
      pointBefore = static_cast<int>(digits.size()) + 1;
    } else {
      digits += c;
    }
  }
  if (digits.size() != 4 || pointBefore == 1) throw std::invalid_argument("not a VC8X0 display: " + display);
  unsigned char b[15] = {};
  for (int k = 1; k <= 14; ++k) b[k] = static_cast<unsigned char>(k << 4);
  b[1] |= 0x0E;  // AC off, DC, auto range, RS232 on
  for (int i = 1; i <= 4; ++i) {
    const int code = Segments(digits[static_cast<size_t>(i - 1)]);
    b[2 * i] |= static_cast<unsigned char>(code >> 4);
    b[2 * i + 1] |= static_cast<unsigned char>(code & 0x0F);
  }
  if (negative) b[2] |= 0x08;
  if (pointBefore > 1) b[2 * pointBefore] |= 0x08;
  switch (prefix) {
    case 'k': b[10] |= 0x02; break;
    case 'n': b[10] |= 0x04; break;
    case 'u': b[10] |= 0x08; break;
    case 'M': b[11] |= 0x02; break;
    case 'm': b[11] |= 0x08; break;
    default: break;
  }
  b[13] |= 0x04;  // the unit: volts
  Frame frame;
  frame.bytes.assign(reinterpret_cast<const char *>(b + 1), 14);
  frame.meant = IsNumber(digits) ? std::stold(display) * PrefixFactor(prefix) : 0;
  return frame;
}

const std::vector<Vc9x0Range> &Vc9x0Ranges() {
  static const std::vector<Vc9x0Range> ranges{
      {0, 4, 3, 1E-3L, "mV DC 400.00"},   {1, 1, 1, 1, "V DC 4.0000"},      {1, 2, 2, 1, "V DC 40.000"},
      {1, 3, 3, 1, "V DC 400.00"},        {1, 4, 4, 1, "V DC 1000.0"},      {2, 1, 1, 1, "V AC 4.0000"},
      {2, 4, 4, 1, "V AC 1000.0"},         {3, 0, 3, 1E-3L, "mV AC 400.00"}, {4, 1, 3, 1, "Ohm 400.00"},
      {4, 2, 1, 1E3L, "kOhm 4.0000"},     {4, 3, 2, 1E3L, "kOhm 40.000"},   {4, 4, 3, 1E3L, "kOhm 400.00"},
      {4, 5, 1, 1E6L, "MOhm 4.0000"},     {4, 6, 2, 1E6L, "MOhm 40.000"},   {5, 1, 2, 1E-9L, "nF 40.000"},
      {5, 2, 3, 1E-9L, "nF 400.00"},      {5, 3, 1, 1E-6L, "uF 4.0000"},    {5, 4, 2, 1E-6L, "uF 40.000"},
      {5, 5, 3, 1E-6L, "uF 400.00"},      {5, 6, 1, 1E-3L, "mF 4.0000"},    {5, 7, 2, 1E-3L, "mF 40.000"},
      {6, 0, 4, 1, "degC 1000.0"},        {7, 0, 3, 1E-6L, "uA 400.00"},    {7, 1, 4, 1E-6L, "uA 4000.0"},
      {8, 0, 2, 1E-3L, "mA 40.000"},      {8, 1, 3, 1E-3L, "mA 400.00"},    {9, 0, 2, 1, "A 20.000"},
      {12, 0, 2, 1, "Hz 40.000"},         {12, 1, 3, 1, "Hz 400.00"},       {12, 2, 1, 1E3L, "kHz 4.0000"},
      {12, 3, 2, 1E3L, "kHz 40.000"},     {12, 4, 3, 1E3L, "kHz 400.00"},   {12, 5, 1, 1E6L, "MHz 4.0000"},
      {12, 6, 2, 1E6L, "MHz 40.000"},     {12, 7, 3, 1E6L, "MHz 400.00"},
  };
  return ranges;
}

Frame Vc9x0Frame(const std::string &display, const Vc9x0Range &range) {
  std::string text = display;
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  const size_t point = text.find('.');
  std::string digits = text;
  if (point != std::string::npos) digits.erase(point, 1);
  const size_t integerDigits = point == std::string::npos ? digits.size() : point;
  if ((digits.size() != 4 && digits.size() != 5) || !IsNumber(digits) ||
      integerDigits != static_cast<size_t>(range.integerDigits))
    throw std::invalid_argument("display " + display + " does not fit the range " + range.label);
  std::string bytes;
  for (char d : digits) bytes += d;
  if (digits.size() == 4) bytes += ':';  // a fifth nibble above 9: a four-digit display
  bytes += static_cast<char>('0' + range.range);
  bytes += static_cast<char>('0' + range.function);
  bytes += '0';  // status
  bytes += static_cast<char>('0' + (negative ? 4 : 0));
  bytes += "\r\n";
  return Frame{bytes, std::stold(display) * range.unit};
}

}  // namespace instruments

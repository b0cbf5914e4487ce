#pragma once
// The display frames of the two multimeter families as the meters send them, built from what the
// display shows in one of the meter's ranges: the simulators send them, and each frame knows the
// value it means (display value x what one unit of the range is worth). Every range and its bytes
// are pinned by a frame table in the tests that an independent decoder has read (see README.md).
#include <string>
#include <vector>

namespace instruments {

enum class Shows {
  Number,
  Overload,  // "0L": the input is beyond the range
  Blank,     // nothing on the display (as while a meter changes its range)
};

struct Frame {
  std::string bytes;
  long double meant = 0;  // the value a reader should take from it (numbers only)
  Shows shows = Shows::Number;
};

// One measuring range of the VC820/VC840: 14 bytes, byte k with k in the high nibble; the low
// nibbles carry the display segments and its symbols.
struct Vc8x0Range {
  const char *label;            // unique, e.g. "V DC 4.000"
  int integerDigits;            // digits before the decimal point on the display (4: no point)
  long double unit;             // what one display unit is worth (1E-3 for mV, 1E3 for kOhm, ...)
  bool canBeNegative;           // DC and temperature ranges
  unsigned char flags;          // low nibble of byte 1: AC 8, DC 4, AUTO 2, RS232 1
  unsigned char symbols[5];     // low nibbles of bytes 10..14: prefixes, units, diode
};
const std::vector<Vc8x0Range> &Vc8x0Ranges();

// `display`: four digits with an optional leading '-' (where the range can be negative) and a '.'
// after the range's integer digits, e.g. "-0.123" in "V DC 4.000"; "0L" for an overload, "" for a
// blank display. Throws std::invalid_argument for a display the range cannot show.
Frame Vc8x0Frame(const std::string &display, const Vc8x0Range &range);

// One measuring range of the VC920/VC940/VC960: nine characters '0' + nibble, then CR LF.
struct Vc9x0Range {
  int function;       // low nibble of byte 7
  int range;          // low nibble of byte 6
  int integerDigits;  // digits before the decimal point on the display
  long double unit;   // what one display unit is worth
  const char *label;  // unique, e.g. "mV DC 400.00"
  bool canBeNegative;
  int status;         // low nibble of byte 8: AC 1, DC 2
};
const std::vector<Vc9x0Range> &Vc9x0Ranges();

// `display`: four or five digits, an optional leading '-' (where the range can be negative) and a
// '.' after the range's integer digits (none when they fill the display), e.g. "-1.2345" in
// "V DC 4.0000"; "0L" for an overload. Throws std::invalid_argument otherwise.
Frame Vc9x0Frame(const std::string &display, const Vc9x0Range &range);

// The range of that label; throws std::invalid_argument for an unknown one.
const Vc8x0Range &Vc8x0RangeNamed(const std::string &label);
const Vc9x0Range &Vc9x0RangeNamed(const std::string &label);

}  // namespace instruments

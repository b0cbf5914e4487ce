#pragma once
// The display frames of the two multimeter families, built from what the display shows: the
// simulators send them, and each frame knows the value it means (display value x unit prefix).
#include <string>
#include <vector>

namespace instruments {

struct Frame {
  std::string bytes;
  long double meant = 0;  // the value a reader should take from it
};

// VC820/VC840: 14 bytes, byte k = k in the high nibble and display segments in the low one.
// `display` is four digits with an optional leading '-' and at most one '.', e.g. "-0.123";
// a digit may be ' ' (blank) or 'L' (as in "0.L" for an open input): such frames mean nothing.
// `prefix` is one of ' ', 'n', 'u', 'm', 'k', 'M'.
Frame Vc8x0Frame(const std::string &display, char prefix = ' ');

// One measuring range of the VC920/VC940/VC960 as the instrument reports it.
struct Vc9x0Range {
  int function;       // low nibble of byte 7
  int range;          // low nibble of byte 6
  int integerDigits;  // digits before the decimal point on the display
  long double unit;   // what one display unit is worth (1E-3 for mV, 1E3 for kOhm, ...)
  const char *label;
};
// The ranges the simulator knows (from the instruments' manuals).
const std::vector<Vc9x0Range> &Vc9x0Ranges();

// VC920/VC940/VC960: nine bytes '0' + nibble, then CR LF. `display` has four or five digits, an
// optional leading '-' and a '.' after the range's integer digits (none when they fill the
// display), e.g. "-1.2345" in a range with one integer digit.
Frame Vc9x0Frame(const std::string &display, const Vc9x0Range &range);

}  // namespace instruments

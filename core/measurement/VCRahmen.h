#pragma once
// The display frames the VC multimeters send without being asked, decoded as pure functions of the
// receive buffer (bytes as they came, oldest first).

#include <cstddef>
#include <optional>
#include <string_view>

namespace sim {

// VC820/VC840: 14 bytes, the high nibble of each its position 1..14, the low nibbles display
// segments. The value of the newest frame; none while that frame is incomplete (an older complete
// one is not used instead), when a byte does not carry its position, or when a digit shows no
// number (a blank or a letter).
std::optional<long double> VC8X0Wert(std::string_view puffer);
// How many bytes at the buffer's front no later VC8X0Wert can reach, whatever arrives after them.
std::size_t VC8X0Verbraucht(std::string_view puffer);

// VC920/VC940/VC960: 9 data bytes (low nibbles used), then CR LF.
struct TVC9X0Ergebnis {
    std::optional<long double> Wert;
    std::size_t Verbraucht = 0;   // bytes to drop from the buffer's front (through the frame's LF)
};
// The frame before the last CR, once its LF has come. A frame that contains a CR or LF of its own
// (a partial frame run into the next) or a digit above 9 gives no value, but is consumed.
TVC9X0Ergebnis VC9X0Wert(std::string_view puffer);

} // namespace sim

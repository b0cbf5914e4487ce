#pragma once
// The display frames the VC multimeters send without being asked, decoded as pure functions of the
// receive buffer (bytes as they came, oldest first).

#include <cstddef>
#include <optional>
#include <string_view>

namespace sim {

// What the newest frame of a buffer shows.
enum class TVCAnzeige {
    KeinRahmen, // no complete, valid frame: the last value stays
    Zahl,       // a number
    Ueberlauf,  // "0L": the input is beyond the range
    OhneZahl,   // a blank display, or a letter other than the overload's
};

struct TVCErgebnis {
    TVCAnzeige Anzeige = TVCAnzeige::KeinRahmen;
    std::optional<long double> Wert; // with Zahl only
    // Bytes at the buffer's front that no later decoding can use, whatever arrives after them: the
    // caller drops them, which keeps the buffer to less than a frame and the next bytes.
    std::size_t Verbraucht = 0;
};

// VC820/VC840: 14 bytes, the high nibble of each its position 1..14, the low nibbles display
// segments. The newest frame only: while it is incomplete an older complete one is not used
// instead; a byte that does not carry its position makes it no frame.
TVCErgebnis VC8X0Wert(std::string_view puffer);

// VC920/VC940/VC960: 9 data bytes (low nibbles used), then CR LF. The frame before the last CR,
// once its LF has come. A frame that contains a CR or LF of its own (a partial frame run into the
// next) is no frame.
TVCErgebnis VC9X0Wert(std::string_view puffer);

} // namespace sim

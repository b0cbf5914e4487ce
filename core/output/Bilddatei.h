#pragma once
// Reading the pictures of background pictures and the scan window: JPEG files (through libjpeg)
// and Windows bitmaps (our own reader: uncompressed 1, 4, 8, 16, 24 and 32 bits per pixel, with
// palettes and bit fields). The kind is told by the file's first bytes, not its name, so a
// ".jpeg" or a bitmap named ".jpg" reads as what it is.

#include "output/Bild.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace sim {

// Pictures with more pixels than this are refused before anything is allocated for them.
inline constexpr std::size_t MaxBildpunkte = std::size_t{64} << 20;

enum class TBildart { Unbekannt, Jpeg, Bitmap };
TBildart BildartErkennen(std::string_view bytes);

// The picture in `bytes`; `name` serves the messages. Raises EFehler when the bytes are no JPEG or
// bitmap, are damaged, use a kind of bitmap that is not read, or the picture has more than
// `maxPunkte` pixels.
TBild BildAusBytes(std::string_view bytes, const std::string& name, std::size_t maxPunkte = MaxBildpunkte);
// The same for a file; a file that cannot be read raises EFehler.
TBild BildLesen(const std::string& datei);

} // namespace sim

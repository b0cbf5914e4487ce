// Fuzz target: arbitrary bytes as a background or scan picture. The reader gives a picture within
// its bound or raises EFehler, never crashes or hangs; a scan of the whole picture finds only
// values inside its y range.
// Seeds (tests/fuzz/corpus-bilder) were drawn by ImageMagick: bitmaps of 1, 4, 8, 24 and 32 bits
// (BMP3: and BMP: with "-type Palette", "-monochrome", "-compress None" or "RLE"), baseline, progressive,
// grey and CMYK JPEGs ("-interlace JPEG", "-colorspace Gray", "-colorspace CMYK").

#include "base/Fehler.h"
#include "output/Bilddatei.h"
#include "output/Scannen.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    constexpr std::size_t MaxPunkte = std::size_t{1} << 16;   // small pictures keep the fuzzer fast
    const std::string_view bytes(reinterpret_cast<const char*>(daten), groesse);
    sim::TBild bild;
    try {
        bild = sim::BildAusBytes(bytes, "fuzz", MaxPunkte);
    } catch (const sim::EFehler&) {
        return 0;
    }
    if (bild.Breite <= 0 || bild.Hoehe <= 0) std::abort();
    if (static_cast<std::size_t>(bild.Breite) * static_cast<std::size_t>(bild.Hoehe) > MaxPunkte) std::abort();
    if (bild.Punkte.size() != static_cast<std::size_t>(bild.Breite) * static_cast<std::size_t>(bild.Hoehe)) std::abort();
    const sim::TScanRahmen rahmen = sim::RahmenBegrenzt({0, 0, bild.Breite, bild.Hoehe}, bild.Breite, bild.Hoehe);
    const sim::TScanSpalten s = sim::SpaltenScannen(bild, rahmen, bild.Punkte[0], 60, 0, 1);
    for (std::size_t i = 0; i < s.Werte.size(); ++i)
        if (s.Gefunden[i] && !(s.Werte[i] >= 0 && s.Werte[i] <= 1)) std::abort();
    return 0;
}

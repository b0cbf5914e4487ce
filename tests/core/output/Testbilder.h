#pragma once
// Pictures for the picture, scan and background tests: Windows bitmap files of every depth made
// from a TBild here, and pictures drawn by ImageMagick's convert at test time.

#include "output/Bild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace testbilder {

using namespace sim;

struct TBitmapArt {
    int bits = 24;
    bool vonOben = false;          // a negative height: rows from the top
    bool felder = false;           // BI_BITFIELDS (16 bits: 5-6-5; 32 bits: BGRA masks)
    bool kernkopf = false;         // the 12-byte header of the oldest bitmaps
};

inline void U16(std::string& s, unsigned v) { s += static_cast<char>(v & 0xFF), s += static_cast<char>(v >> 8 & 0xFF); }
inline void U32(std::string& s, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
}

// The bytes of a bitmap file holding `bild`; for 1, 4 and 8 bits its colours form the palette
// (it must have few enough), for 16 bits they are cut to 5 or 6 bits a channel.
inline std::string BitmapBytes(const TBild& bild, TBitmapArt art)
{
    std::vector<TFarbe> palette;
    if (art.bits <= 8) {
        for (TFarbe f : bild.Punkte)
            if (std::find(palette.begin(), palette.end(), f) == palette.end()) palette.push_back(f);
        EXPECT_LE(palette.size(), std::size_t{1} << art.bits);
    }
    const std::size_t kopf = art.kernkopf ? 12 : 40;
    const std::size_t masken = art.felder ? 12 : 0;
    const std::size_t eintrag = art.kernkopf ? 3 : 4;
    const std::size_t paletteBytes = art.bits <= 8 ? (std::size_t{1} << art.bits) * eintrag : 0;
    const std::size_t anfang = 14 + kopf + masken + paletteBytes;
    const std::size_t zeile = (static_cast<std::size_t>(bild.Breite) * art.bits + 31) / 32 * 4;
    std::string s = "BM";
    U32(s, static_cast<std::uint32_t>(anfang + zeile * bild.Hoehe));
    U32(s, 0);
    U32(s, static_cast<std::uint32_t>(anfang));
    U32(s, static_cast<std::uint32_t>(kopf));
    if (art.kernkopf) {
        U16(s, static_cast<unsigned>(bild.Breite)), U16(s, static_cast<unsigned>(bild.Hoehe)), U16(s, 1), U16(s, static_cast<unsigned>(art.bits));
    } else {
        U32(s, static_cast<std::uint32_t>(bild.Breite));
        U32(s, static_cast<std::uint32_t>(art.vonOben ? -bild.Hoehe : bild.Hoehe));
        U16(s, 1), U16(s, static_cast<unsigned>(art.bits));
        U32(s, art.felder ? 3 : 0);
        for (int i = 0; i < 5; ++i) U32(s, 0);
    }
    const std::uint32_t r = art.bits == 16 ? 0xF800 : 0xFF0000, g = art.bits == 16 ? 0x07E0 : 0xFF00, b = art.bits == 16 ? 0x1F : 0xFF;
    if (art.felder) U32(s, r), U32(s, g), U32(s, b);
    for (std::size_t i = 0; i < paletteBytes / eintrag; ++i) {
        const TFarbe f = i < palette.size() ? palette[i] : 0;
        s += static_cast<char>(f >> 16 & 0xFF), s += static_cast<char>(f >> 8 & 0xFF), s += static_cast<char>(f & 0xFF);
        if (!art.kernkopf) s += '\0';
    }
    for (int z = 0; z < bild.Hoehe; ++z) {
        const int y = art.vonOben ? z : bild.Hoehe - 1 - z;
        std::string bytes(zeile, '\0');
        for (int x = 0; x < bild.Breite; ++x) {
            const TFarbe f = bild.Farbe(x, y);
            const unsigned rot = f & 0xFF, gruen = f >> 8 & 0xFF, blau = f >> 16 & 0xFF;
            const std::size_t sx = static_cast<std::size_t>(x);
            if (art.bits <= 8) {
                const unsigned index = static_cast<unsigned>(std::find(palette.begin(), palette.end(), f) - palette.begin());
                const std::size_t bit = sx * art.bits;
                bytes[bit / 8] = static_cast<char>(bytes[bit / 8] | index << (8 - art.bits - bit % 8));
            } else if (art.bits == 16) {
                const unsigned v = art.felder ? (rot >> 3) << 11 | (gruen >> 2) << 5 | blau >> 3 : (rot >> 3) << 10 | (gruen >> 3) << 5 | blau >> 3;
                bytes[2 * sx] = static_cast<char>(v & 0xFF), bytes[2 * sx + 1] = static_cast<char>(v >> 8);
            } else {
                const std::size_t p = sx * (art.bits / 8);
                bytes[p] = static_cast<char>(blau), bytes[p + 1] = static_cast<char>(gruen), bytes[p + 2] = static_cast<char>(rot);
            }
        }
        s += bytes;
    }
    return s;
}

inline void Schreiben(const std::filesystem::path& datei, const std::string& bytes)
{
    std::ofstream aus(datei, std::ios::binary);
    aus << bytes;
}

// A folder of its own for a test, emptied.
inline std::filesystem::path Ordner(const std::string& name)
{
    const auto ordner = std::filesystem::temp_directory_path() / ("sim-bilder-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(ordner);
    std::filesystem::create_directories(ordner);
    return ordner;
}

inline bool ImageMagickVorhanden() { return std::system("command -v convert >/dev/null 2>&1") == 0; }

// convert + `argumente` + `datei`; false when it failed.
inline bool Zeichnen(const std::string& argumente, const std::filesystem::path& datei)
{
    return std::system(("convert " + argumente + " '" + datei.string() + "' >/dev/null 2>&1").c_str()) == 0;
}

} // namespace testbilder

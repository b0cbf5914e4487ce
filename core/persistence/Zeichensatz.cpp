#include "persistence/Zeichensatz.h"

#include <cstdint>

namespace sim {

namespace {

// The code points of Windows-1252 at 0x80..0x9F; 0 where the code page assigns none.
constexpr char32_t Cp1252Oben[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

} // namespace

void Utf8Anhaengen(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::pair<char32_t, std::size_t> Utf8Zeichen(std::string_view text, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char erstes = b(i);
    if (erstes < 0x80) return {erstes, 1};
    std::size_t laenge;
    char32_t c;
    if ((erstes & 0xE0) == 0xC0) {
        laenge = 2;
        c = erstes & 0x1F;
    } else if ((erstes & 0xF0) == 0xE0) {
        laenge = 3;
        c = erstes & 0x0F;
    } else if ((erstes & 0xF8) == 0xF0) {
        laenge = 4;
        c = erstes & 0x07;
    } else {
        return {0, 0};
    }
    if (i + laenge > text.size()) return {0, 0};
    for (std::size_t k = 1; k < laenge; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return {0, 0};
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    constexpr char32_t kleinste[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kleinste[laenge] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {0, 0};
    return {c, laenge};
}

char32_t AusWindows1252(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F && Cp1252Oben[b - 0x80] != 0) return Cp1252Oben[b - 0x80];
    return b;
}

unsigned char AlsWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int k = 0; k < 32; ++k)
        if (Cp1252Oben[k] == c) return static_cast<unsigned char>(0x80 + k);
    return 0;
}

std::string Utf8AlsLatin1(std::string_view utf8)
{
    std::string ergebnis;
    ergebnis.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto [c, laenge] = Utf8Zeichen(utf8, i);
        if (laenge == 0) {
            c = static_cast<unsigned char>(utf8[i]);
            laenge = 1;
        }
        i += laenge;
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
            ergebnis += static_cast<char>(c);
        else
            ergebnis += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ";";
    }
    return ergebnis;
}

std::string Windows1252AlsUtf8(std::string_view bytes)
{
    std::string ergebnis;
    ergebnis.reserve(bytes.size() + bytes.size() / 8);
    for (char b : bytes) {
        Utf8Anhaengen(ergebnis, AusWindows1252(static_cast<unsigned char>(b)));
    }
    return ergebnis;
}

bool GueltigesUtf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t laenge = Utf8Zeichen(bytes, i).second;
        if (laenge == 0) return false;
        i += laenge;
    }
    return true;
}

} // namespace sim

#include "base/Zeichensatz.h"

#include "base/Utf8.h"

#include <cstdint>

namespace sim {

namespace {

// The code points of Windows-1252 at 0x80..0x9F; 0 where the code page assigns none.
constexpr char32_t Cp1252Oben[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

} // namespace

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

namespace {

// The code point at utf8[i] and its length; an invalid byte is its Latin-1 character.
std::pair<char32_t, std::size_t> ZeichenOderByte(std::string_view utf8, std::size_t i)
{
    const auto zeichen = Utf8Zeichen(utf8, i);
    if (zeichen.second == 0) return {static_cast<unsigned char>(utf8[i]), 1};
    return zeichen;
}

} // namespace

bool Utf8AlsWindows1252(std::string_view utf8, std::string& bytes)
{
    bytes.clear();
    bytes.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto [c, laenge] = ZeichenOderByte(utf8, i);
        i += laenge;
        const unsigned char b = AlsWindows1252(c);
        if (b == 0 && c != 0) return false;
        bytes += static_cast<char>(b);
    }
    return true;
}

std::u16string Utf8AlsUtf16(std::string_view utf8)
{
    std::u16string aus;
    aus.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        auto [c, laenge] = ZeichenOderByte(utf8, i);
        i += laenge;
        if (c >= 0x10000) {
            c -= 0x10000;
            aus.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            aus.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            aus.push_back(static_cast<char16_t>(c));
        }
    }
    return aus;
}

std::string Utf16AlsUtf8(std::u16string_view utf16)
{
    std::string aus;
    aus.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        Utf8Anhaengen(aus, c);
    }
    return aus;
}

} // namespace sim

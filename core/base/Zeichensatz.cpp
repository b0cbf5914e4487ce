#include "base/Zeichensatz.h"

#include <algorithm>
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

namespace {

// The code point starting at text[i] and its length in bytes; length 0 for an invalid sequence
// (overlong forms, surrogates and values beyond U+10FFFF included).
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

} // namespace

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
        const auto code = static_cast<unsigned char>(b);
        char32_t c = code;
        if (code >= 0x80 && code <= 0x9F && Cp1252Oben[code - 0x80] != 0) c = Cp1252Oben[code - 0x80];
        Utf8Anhaengen(ergebnis, c);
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
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes += static_cast<char>(c);
            continue;
        }
        const char32_t* const ende = Cp1252Oben + 32;
        const char32_t* stelle = std::find(Cp1252Oben, ende, c);
        if (stelle == ende || c == 0) return false;
        bytes += static_cast<char>(0x80 + (stelle - Cp1252Oben));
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

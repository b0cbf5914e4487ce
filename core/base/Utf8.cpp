#include "base/Utf8.h"

#include <algorithm>

namespace sim {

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

std::vector<std::string> Utf8Zeichenfolge(std::string_view text)
{
    std::vector<std::string> zeichen;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t laenge = std::max<std::size_t>(Utf8Zeichen(text, i).second, 1);
        zeichen.emplace_back(text.substr(i, laenge));
        i += laenge;
    }
    return zeichen;
}

} // namespace sim

#include "base/Zahltext.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace sim {

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }
bool istLeer(char c) { return c == ' ' || c == '\t'; }

std::string_view ohneRandLeer(std::string_view s)
{
    while (!s.empty() && istLeer(s.front())) s.remove_prefix(1);
    while (!s.empty() && istLeer(s.back())) s.remove_suffix(1);
    return s;
}

// Scientific digits of |x| rounded to `stellen` significant digits: digit string without trailing
// zeros and the decimal exponent of its first digit.
void signifikanteZiffern(long double x, int stellen, std::string& ziffern, int& exponent)
{
    char puffer[64];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, std::fabs(x),
                                        std::chars_format::scientific, stellen - 1);
    (void)fehler; // 64 characters always hold 18 digits and a 4-digit exponent
    std::string_view text(puffer, static_cast<std::size_t>(ende - puffer));
    const auto e = text.find('e');
    ziffern.clear();
    for (char c : text.substr(0, e))
        if (istZiffer(c)) ziffern.push_back(c);
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    while (ziffern.size() > 1 && ziffern.back() == '0') ziffern.pop_back();
}

locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

} // namespace

std::string ZahlAlsText(long double x, int stellen, int exponentStellen)
{
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0) return "0";
    stellen = std::clamp(stellen, 1, 18);
    exponentStellen = std::clamp(exponentStellen, 0, 4);

    std::string ziffern;
    int e = 0;
    signifikanteZiffern(x, stellen, ziffern, e);

    std::string text = x < 0 ? "-" : "";
    if (e >= stellen || e < -4) {
        text += ziffern[0];
        if (ziffern.size() > 1) text += "." + ziffern.substr(1);
        text += 'E';
        if (e < 0) text += '-';
        std::string exp = std::to_string(std::abs(e));
        if (static_cast<int>(exp.size()) < exponentStellen)
            exp.insert(0, static_cast<std::size_t>(exponentStellen) - exp.size(), '0');
        text += exp;
    } else if (e < 0) {
        text += "0." + std::string(static_cast<std::size_t>(-e - 1), '0') + ziffern;
    } else {
        const auto ganz = static_cast<std::size_t>(e) + 1;
        if (ziffern.size() <= ganz) {
            text += ziffern + std::string(ganz - ziffern.size(), '0');
        } else {
            text += ziffern.substr(0, ganz) + "." + ziffern.substr(ganz);
        }
    }
    return text;
}

std::string ZahlFest(long double x, int nachkomma)
{
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    nachkomma = std::clamp(nachkomma, 0, 60);
    // Large enough for the widest long double (4933 integer digits) and 60 decimals.
    std::string puffer(5100, '\0');
    auto [ende, fehler] = std::to_chars(puffer.data(), puffer.data() + puffer.size(), x,
                                        std::chars_format::fixed, nachkomma);
    (void)fehler;
    puffer.resize(static_cast<std::size_t>(ende - puffer.data()));
    if (puffer.front() == '-' && puffer.find_first_not_of("-0.") == std::string::npos)
        puffer.erase(0, 1);
    return puffer;
}

std::string ZahlText(long double x)
{
    std::string text = ZahlFest(x, 2);
    long double zurueck = 0;
    if (!TextAlsZahl(text, zurueck) || zurueck != x) return ZahlAlsText(x);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

bool TextAlsZahl(std::string_view text, long double& wert)
{
    const std::string_view s = ohneRandLeer(text);
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t ziffern = 0;
    while (i < s.size() && istZiffer(s[i])) { ++i; ++ziffern; }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && istZiffer(s[i])) { ++i; ++ziffern; }
    }
    if (ziffern == 0) return false;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        std::size_t expZiffern = 0;
        while (i < s.size() && istZiffer(s[i])) { ++i; ++expZiffern; }
        if (expZiffern == 0) return false;
    }
    if (i != s.size()) return false;

    // The syntax is checked; strtold in the C locale does the correctly rounded conversion.
    const std::string kopie(s);
    errno = 0;
    char* ende = nullptr;
    const long double v = strtold_l(kopie.c_str(), &ende, cLocale());
    if (ende != kopie.c_str() + kopie.size()) return false;
    if (errno == ERANGE && std::isinf(v)) return false;
    wert = v;
    return true;
}

bool TextAlsGanzzahl(std::string_view text, std::int32_t& wert)
{
    std::string_view s = ohneRandLeer(text);
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (!s.empty() && s.front() == '-') return false;
    }
    if (s.empty()) return false;
    std::int32_t v = 0;
    auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), v, 10);
    if (fehler != std::errc{} || ende != s.data() + s.size()) return false;
    wert = v;
    return true;
}

} // namespace sim

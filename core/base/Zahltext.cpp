#include "base/Zahltext.h"

#include "base/Dezimalziffern.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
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

std::string ZahlAlsTextReferenz(long double x, int stellen, int exponentStellen)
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

std::string ZahlFestReferenz(long double x, int nachkomma)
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

namespace {

// The last `anzahl` (1..18) decimal digits of n, ending at ziel + 24, in blocks of eight
// (short dependency chains of divisions by constants); returns their start.
const char* Ziffern(std::uint64_t n, int anzahl, char* ziel)
{
    static constexpr char Paare[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                    "8081828384858687888990919293949596979899";
    const auto acht = [](std::uint32_t v, char* p) {
        const std::uint32_t oben = v / 10000, unten = v % 10000;
        std::memcpy(p, Paare + 2 * (oben / 100), 2);
        std::memcpy(p + 2, Paare + 2 * (oben % 100), 2);
        std::memcpy(p + 4, Paare + 2 * (unten / 100), 2);
        std::memcpy(p + 6, Paare + 2 * (unten % 100), 2);
    };
    acht(static_cast<std::uint32_t>(n % 100000000), ziel + 16);
    if (anzahl > 8) acht(static_cast<std::uint32_t>(n / 100000000 % 100000000), ziel + 8);
    if (anzahl > 16) std::memcpy(ziel + 6, Paare + 2 * (n / 10000000000000000ULL), 2);
    return ziel + 24 - anzahl;
}

// The number of decimal digits of n (1 for 0).
int Stellenzahl(std::uint64_t n)
{
    static constexpr std::uint64_t Zehner[] = {1ULL, 10ULL, 100ULL, 1000ULL, 10000ULL, 100000ULL, 1000000ULL,
                                               10000000ULL, 100000000ULL, 1000000000ULL, 10000000000ULL,
                                               100000000000ULL, 1000000000000ULL, 10000000000000ULL,
                                               100000000000000ULL, 1000000000000000ULL, 10000000000000000ULL,
                                               100000000000000000ULL, 1000000000000000000ULL, 10000000000000000000ULL};
    n |= 1;
    const int geschaetzt = (std::bit_width(n) * 1233) >> 12; // the digits or one less
    return geschaetzt + (n >= Zehner[geschaetzt] ? 1 : 0);
}

// Copies of a fixed length, compiled to a few moves: the text buffers leave room behind the text.
constexpr std::size_t Block = 24;
char* Kopiere(char* ziel, const char* text, int laenge)
{
    std::memcpy(ziel, text, Block);
    return ziel + laenge;
}

char* Nullen(char* ziel, int anzahl)
{
    std::memset(ziel, '0', Block);
    return ziel + std::max(anzahl, 0);
}

} // namespace

char* ZahlAlsTextIn(char* ziel, long double x, int stellen, int exponentStellen)
{
    stellen = std::clamp(stellen, 1, 18);
    exponentStellen = std::clamp(exponentStellen, 0, 4);

    // The digits without trailing zeros: `anzahl` of them at z, with room for a Block behind.
    char puffer[72];
    const char* z = puffer;
    int anzahl = 0, e = 0;
    bool negativ = false;
    if (TZiffern d; SignifikanteZiffern(x, stellen, d)) {
        z = Ziffern(d.ziffern, stellen, puffer);
        anzahl = stellen;
        e = d.exponent;
        negativ = d.negativ;
    } else {
        const auto wort = [ziel](std::string_view w) { return std::copy(w.begin(), w.end(), ziel); };
        if (std::isnan(x)) return wort("NAN");
        if (std::isinf(x)) return wort(x < 0 ? "-INF" : "INF");
        if (x == 0) return wort("0");
        std::string ziffern;
        signifikanteZiffern(x, stellen, ziffern, e);
        anzahl = static_cast<int>(ziffern.size());
        std::memcpy(puffer, ziffern.data(), ziffern.size());
        negativ = x < 0;
    }
    while (anzahl > 1 && z[anzahl - 1] == '0') --anzahl;

    char* p = ziel;
    if (negativ) *p++ = '-';
    if (e >= stellen || e < -4) {
        *p++ = z[0];
        if (anzahl > 1) {
            *p++ = '.';
            p = Kopiere(p, z + 1, anzahl - 1);
        }
        *p++ = 'E';
        if (e < 0) *p++ = '-';
        char exp[8];
        const int laenge = static_cast<int>(std::to_chars(exp, exp + sizeof exp, std::abs(e)).ptr - exp);
        p = Nullen(p, exponentStellen - laenge);
        std::memcpy(p, exp, 4);
        p += laenge;
    } else if (e < 0) {
        *p++ = '0';
        *p++ = '.';
        p = Nullen(p, -e - 1);
        p = Kopiere(p, z, anzahl);
    } else {
        const int ganz = e + 1;
        if (anzahl <= ganz) {
            p = Kopiere(p, z, anzahl);
            p = Nullen(p, ganz - anzahl);
        } else {
            p = Kopiere(p, z, ganz);
            *p++ = '.';
            p = Kopiere(p, z + ganz, anzahl - ganz);
        }
    }
    return p;
}

std::string ZahlAlsText(long double x, int stellen, int exponentStellen)
{
    char text[ZahlAlsTextLaenge];
    return std::string(text, ZahlAlsTextIn(text, x, stellen, exponentStellen));
}

std::string ZahlFest(long double x, int nachkomma)
{
    nachkomma = std::clamp(nachkomma, 0, 60);
    TZiffern d;
    if (!FesteZiffern(x, nachkomma, d)) return ZahlFestReferenz(x, nachkomma);
    char ziffern[48];
    const int anzahl = Stellenzahl(d.ziffern);
    const char* z = Ziffern(d.ziffern, anzahl, ziffern);
    // At most a sign, "0.", 60 decimals and the room of a Block.
    char text[96];
    char* p = text;
    if (d.ziffern != 0 && d.negativ) *p++ = '-';
    if (nachkomma == 0) {
        p = Kopiere(p, z, anzahl);
    } else if (anzahl <= nachkomma) {
        *p++ = '0';
        *p++ = '.';
        std::memset(p, '0', static_cast<std::size_t>(nachkomma - anzahl));
        p = Kopiere(p + (nachkomma - anzahl), z, anzahl);
    } else {
        p = Kopiere(p, z, anzahl - nachkomma);
        *p++ = '.';
        p = Kopiere(p, z + anzahl - nachkomma, nachkomma);
    }
    return std::string(text, p);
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

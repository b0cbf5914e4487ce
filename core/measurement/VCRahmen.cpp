#include "measurement/VCRahmen.h"

#include <algorithm>
#include <cstdint>

namespace sim {

namespace {

std::uint8_t Byte(std::string_view puffer, std::size_t i) { return static_cast<std::uint8_t>(puffer[i]); }

// The digit shown by a seven-segment code, or -1.
int Ziffer(int code)
{
    switch (code) {
    case 0x7D: return 0;
    case 0x05: return 1;
    case 0x5B: return 2;
    case 0x1F: return 3;
    case 0x27: return 4;
    case 0x3E: return 5;
    case 0x7E: return 6;
    case 0x15: return 7;
    case 0x7F: return 8;
    case 0x3F: return 9;
    default: return -1;
    }
}

long double VC8X0Vorsatz(int m)
{
    switch (m) {
    case 0x02: return 1E3L;
    case 0x04: return 1E-9L;
    case 0x08: return 1E-6L;
    case 0x20: return 1E6L;
    case 0x80: return 1E-3L;
    default: return 1;
    }
}

// Where the backward search for a frame start stops: the last byte whose high nibble is 0 or 1.
std::optional<std::size_t> Suchende(std::string_view puffer)
{
    for (std::size_t i = puffer.size(); i-- > 0;)
        if ((Byte(puffer, i) >> 4) <= 1) return i;
    return std::nullopt;
}

struct TBereich {
    int g, r;                 // function and range; r -1: any range
    int Stellen;              // p: digits before the decimal point
    long double Faktor;
};

// Function and range pairs not listed have p 0 and factor 1. The last three rows are ranges the
// meters send beyond the classic table: diode test, degrees Fahrenheit, and the percent of a
// 4-20 mA loop (without them a diode reads 10 times, °F 10^4 times too small).
constexpr TBereich VC9X0Bereiche[] = {
    {0, -1, 3, 1E-3L},  {3, -1, 3, 1E-3L},  {1, 1, 1, 1},       {1, 2, 2, 1},       {1, 3, 3, 1},
    {1, 4, 4, 1},       {2, 1, 1, 1},       {2, 2, 2, 1},       {2, 3, 3, 1},       {2, 4, 4, 1},
    {4, 1, 3, 1},       {4, 2, 1, 1E3L},    {4, 3, 2, 1E3L},    {4, 4, 3, 1E3L},    {4, 5, 1, 1E6L},
    {4, 6, 2, 1E6L},    {5, 1, 2, 1E-9L},   {5, 2, 3, 1E-9L},   {5, 3, 1, 1E-6L},   {5, 4, 2, 1E-6L},
    {5, 5, 3, 1E-6L},   {5, 6, 1, 1E-3L},   {5, 7, 2, 1E-3L},   {6, -1, 4, 1},      {7, 0, 3, 1E-6L},
    {7, 1, 4, 1E-6L},   {8, 0, 2, 1E-3L},   {8, 1, 3, 1E-3L},   {9, -1, 2, 1},      {12, 0, 2, 1},
    {12, 1, 3, 1},      {12, 2, 1, 1E3L},   {12, 3, 2, 1E3L},   {12, 4, 3, 1E3L},   {12, 5, 1, 1E6L},
    {12, 6, 2, 1E6L},   {12, 7, 3, 1E6L},
    {11, 0, 1, 1},      {13, 0, 4, 1},      {15, 0, 3, 1},
};

TBereich VC9X0Bereich(int g, int r)
{
    for (const TBereich& b : VC9X0Bereiche)
        if (b.g == g && (b.r == -1 || b.r == r)) return b;
    return {g, r, 0, 1};
}

} // namespace

TVCErgebnis VC8X0Wert(std::string_view puffer)
{
    constexpr std::size_t Laenge = 14;
    TVCErgebnis ergebnis;
    const std::optional<std::size_t> anfang = Suchende(puffer);
    // Bytes before the newest frame start are never read again; once that frame is complete, no
    // byte is (a later frame starts after it).
    ergebnis.Verbraucht = !anfang || puffer.size() - *anfang >= Laenge ? puffer.size() : *anfang;
    if (puffer.size() < Laenge) return ergebnis;
    if (!anfang || (Byte(puffer, *anfang) >> 4) != 1 || puffer.size() - *anfang < Laenge) return ergebnis;
    const std::string_view rahmen = puffer.substr(*anfang, Laenge);
    // Byte k (1-based) carries k in its high nibble: a byte lost or garbled on the line shows here.
    for (std::size_t k = 1; k <= Laenge; ++k)
        if ((Byte(rahmen, k - 1) >> 4) != k) return ergebnis;
    auto b = [&](int k) { return static_cast<int>(Byte(rahmen, static_cast<std::size_t>(k - 1))); };
    constexpr int L = 0x68;
    long long zahl = 0;
    bool ueberlauf = false, ohneZahl = false;
    for (int i = 1; i <= 4; ++i) {
        const int code = (b(2 * i) & 0x07) * 16 + (b(2 * i + 1) & 0x0F);
        const int ziffer = Ziffer(code);
        if (ziffer >= 0) zahl = zahl * 10 + ziffer;
        else if (code == L) ueberlauf = true; // " 0L ": the blanks around it do not make it blank
        else ohneZahl = true;
    }
    if (ueberlauf || ohneZahl) {
        ergebnis.Anzeige = ueberlauf ? TVCAnzeige::Ueberlauf : TVCAnzeige::OhneZahl;
        return ergebnis;
    }
    const bool minus = (b(2) & 0x08) != 0;
    long double teiler = 1;
    if (b(4) & 0x08) teiler = 1000;
    else if (b(6) & 0x08) teiler = 100;
    else if (b(8) & 0x08) teiler = 10;
    const long double wert = static_cast<long double>(zahl) / teiler;
    ergebnis.Anzeige = TVCAnzeige::Zahl;
    ergebnis.Wert = (minus ? -wert : wert) * VC8X0Vorsatz((b(10) & 0x0E) + 16 * (b(11) & 0x0E));
    return ergebnis;
}

TVCErgebnis VC9X0Wert(std::string_view puffer)
{
    constexpr std::size_t Daten = 9;
    // A CR still to come needs the 9 bytes before it; a CR still waiting for its LF, those and itself.
    constexpr std::size_t Offen = Daten + 1;
    auto verbraucht = [&](std::size_t bisher) {
        return std::max(bisher, puffer.size() > Offen ? puffer.size() - Offen : std::size_t{0});
    };
    TVCErgebnis ergebnis;
    ergebnis.Verbraucht = verbraucht(0);
    if (puffer.size() < Daten + 2) return ergebnis;
    const std::size_t cr = puffer.rfind('\r');
    if (cr == std::string_view::npos || cr < Daten || cr + 1 == puffer.size()) return ergebnis;
    ergebnis.Verbraucht = verbraucht(cr + 2);
    const std::string_view rahmen = puffer.substr(cr - Daten, Daten);
    if (rahmen.find_first_of("\r\n") != std::string_view::npos) return ergebnis;
    auto n = [&](int k) { return static_cast<int>(Byte(rahmen, static_cast<std::size_t>(k - 1)) & 0x0F); };
    for (int k = 1; k <= 4; ++k) {
        if (n(k) <= 9) continue;
        // The meter's overload display " 0L " (':' blank, '<' L); anything else shows no number either.
        const bool ueberlauf = n(1) == 10 && n(2) == 10 && n(3) == 0 && n(4) == 12 && n(5) == 10;
        ergebnis.Anzeige = ueberlauf ? TVCAnzeige::Ueberlauf : TVCAnzeige::OhneZahl;
        return ergebnis;
    }
    long long zahl = 0;
    for (int k = 1; k <= 4; ++k) zahl = zahl * 10 + n(k);
    int stellen = 4;
    if (n(5) <= 9) {
        zahl = zahl * 10 + n(5);
        stellen = 5;
    }
    const TBereich bereich = VC9X0Bereich(n(7), n(6));
    long double teiler = 1;
    for (int i = 0; i < stellen - bereich.Stellen; ++i) teiler *= 10;
    const long double wert = static_cast<long double>(zahl) / teiler * bereich.Faktor;
    ergebnis.Anzeige = TVCAnzeige::Zahl;
    ergebnis.Wert = (n(9) & 0x04) ? -wert : wert;
    return ergebnis;
}

} // namespace sim

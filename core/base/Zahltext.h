#pragma once
// Number texts as the program writes and reads them: "." as decimal separator, independent of the
// process locale (a German desktop locale changes nothing here).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sim {

// General format: the shortest text of x rounded to `stellen` significant digits (1..18).
// Fixed notation while the decimal exponent lies in -4 .. stellen-1, otherwise scientific with a
// bare "E" and no "+" ("0.001", "1E-5", "1.5E20", "-2.5E-7"); `exponentStellen` pads the exponent
// with leading zeros to that many digits. Zero is "0"; NaN and infinities are "NAN", "INF", "-INF".
std::string ZahlAlsText(long double x, int stellen = 15, int exponentStellen = 0);

// The room ZahlAlsTextIn needs: the longest text (26 characters: sign, 18 digits, point, "E-"
// and 4 exponent digits) and space to copy digits in blocks of fixed length.
inline constexpr std::size_t ZahlAlsTextLaenge = 48;
// The same text written to `ziel`, which holds at least ZahlAlsTextLaenge characters, without
// allocating (one call per number of a CSV row); returns the end of the text.
char* ZahlAlsTextIn(char* ziel, long double x, int stellen = 15, int exponentStellen = 0);

// Fixed notation with exactly `nachkomma` decimals (0..60), rounded to nearest; never "-0".
std::string ZahlFest(long double x, int nachkomma);

// The same two formats computed by std::to_chars alone, as the program always did: exact but
// slow (a multi-precision printf per number). ZahlAlsText and ZahlFest take a 128-bit fast path
// and fall back to these where it cannot decide; tests and benchmarks compare them with these.
std::string ZahlAlsTextReferenz(long double x, int stellen = 15, int exponentStellen = 0);
std::string ZahlFestReferenz(long double x, int nachkomma);

// A value as the equations listing writes it: two decimals without trailing zeros ("2", "0.5",
// "1.25") when those show x exactly, otherwise the general format, so that 0.001 or 1/3 never
// appear rounded to "0" or "0.33".
std::string ZahlText(long double x);

// Reads a whole text as a number: optional blanks, optional sign, digits with an optional "."
// (at least one digit), an optional exponent "E"/"e" with optional sign and digits, optional
// blanks. Nothing else: no "inf", "nan", hexadecimal, "," or thousands separators. A value beyond
// the range of long double fails; one too small to represent reads as its nearest representable value.
bool TextAlsZahl(std::string_view text, long double& wert);

// Reads a whole text as a decimal integer that fits in 32 signed bits (optional blanks and sign).
bool TextAlsGanzzahl(std::string_view text, std::int32_t& wert);

} // namespace sim

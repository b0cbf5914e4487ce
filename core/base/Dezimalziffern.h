#pragma once
// The decimal digits of a long double, correctly rounded (ties to even), computed in 128-bit
// integer arithmetic instead of the C library's multi-precision printf. The scaled value carries a
// small, bounded error, so a value whose rounding that error could change (a near or exact tie)
// is not decided here: the functions then return false and the caller asks std::to_chars, which
// is exact. Every result they do give equals std::to_chars's, digit for digit.

#include <cstdint>

namespace sim {

struct TZiffern {
    std::uint64_t ziffern = 0;  // the rounded digits as an integer
    int exponent = 0;           // SignifikanteZiffern: the decimal exponent of the first digit
    bool negativ = false;       // the sign bit of x
};

// |x| rounded to `stellen` (1..18) significant digits: the integer with exactly `stellen` digits
// and the decimal exponent of its first digit (|x| ≈ ziffern × 10^(exponent - stellen + 1)).
// False for zero, NaN, infinities and undecidable values.
bool SignifikanteZiffern(long double x, int stellen, TZiffern& ergebnis);

// |x| × 10^nachkomma rounded to an integer, for nachkomma 0..60, when that integer lies below
// 10^18. False when it does not, for NaN and infinities, and for undecidable values.
bool FesteZiffern(long double x, int nachkomma, TZiffern& ergebnis);

} // namespace sim

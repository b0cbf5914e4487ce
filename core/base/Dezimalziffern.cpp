#include "base/Dezimalziffern.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace sim {

namespace {

__extension__ typedef unsigned __int128 U128;

constexpr std::array<std::uint64_t, 20> Zehner = [] {
    std::array<std::uint64_t, 20> z{};
    z[0] = 1;
    for (std::size_t i = 1; i < z.size(); ++i) z[i] = z[i - 1] * 10;
    return z;
}();

// A power of ten as m × 2^e with 2^127 <= m < 2^128, m truncated.
struct TPotenz {
    U128 m;
    int e;
};

// floor(a × b / 2^128).
U128 HoheHaelfte(U128 a, U128 b)
{
    const std::uint64_t a0 = static_cast<std::uint64_t>(a), a1 = static_cast<std::uint64_t>(a >> 64);
    const std::uint64_t b0 = static_cast<std::uint64_t>(b), b1 = static_cast<std::uint64_t>(b >> 64);
    const U128 p00 = static_cast<U128>(a0) * b0, p01 = static_cast<U128>(a0) * b1;
    const U128 p10 = static_cast<U128>(a1) * b0, p11 = static_cast<U128>(a1) * b1;
    const U128 mitte = (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
    return p11 + (p01 >> 64) + (p10 >> 64) + (mitte >> 64);
}

// The product, truncated: each one adds less than 2^-125 to the relative error.
TPotenz Mal(const TPotenz& a, const TPotenz& b)
{
    U128 h = HoheHaelfte(a.m, b.m);
    int e = a.e + b.e + 128;
    if ((h >> 127) == 0) {
        h <<= 1;
        --e;
    }
    return {h, e};
}

int FuehrendeNullen(U128 v)
{
    const auto hoch = static_cast<std::uint64_t>(v >> 64);
    return hoch != 0 ? std::countl_zero(hoch) : 64 + std::countl_zero(static_cast<std::uint64_t>(v));
}

TPotenz Genau(U128 v)
{
    const int s = FuehrendeNullen(v);
    return {v << s, -s};
}

// 1 / d by long division, 128 quotient bits.
TPotenz Kehrwert(U128 d)
{
    U128 rest = 1;
    int s = 0;
    while (rest < d) {
        rest <<= 1;
        ++s;
    }
    U128 q = 0;
    for (int i = 0; i < 128; ++i) {
        q <<= 1;
        if (rest >= d) {
            q |= 1;
            rest -= d;
        }
        rest <<= 1;
    }
    return {q, -(s + 127)};
}

// 10^k = grob[k / 32] × fein[k % 32]: the fine powers are exact, the coarse ones a chain of at
// most 160 products, so every power is off by less than 2^-116 relative. The powers the output
// asks for most (a value between 10^-100 and 10^60 at up to 18 digits, up to 60 decimals) are
// kept as those products.
constexpr int Stufe = 32, GrobMin = -160, GrobMax = 160, DirektMin = -64, DirektMax = 127;

struct TPotenzen {
    std::array<TPotenz, Stufe> fein;
    std::array<TPotenz, GrobMax - GrobMin + 1> grob;
    std::array<TPotenz, DirektMax - DirektMin + 1> direkt;

    TPotenzen()
    {
        U128 p = 1;
        for (int b = 0; b < Stufe; ++b) {
            fein[static_cast<std::size_t>(b)] = Genau(p);
            p *= 10;
        }
        const U128 zehnHochStufe = p; // 10^32 < 2^107
        const auto index = [](int a) { return static_cast<std::size_t>(a - GrobMin); };
        grob[index(0)] = fein[0];
        grob[index(1)] = Genau(zehnHochStufe);
        grob[index(-1)] = Kehrwert(zehnHochStufe);
        for (int a = 2; a <= GrobMax; ++a) grob[index(a)] = Mal(grob[index(a - 1)], grob[index(1)]);
        for (int a = -2; a >= GrobMin; --a) grob[index(a)] = Mal(grob[index(a + 1)], grob[index(-1)]);
        for (int k = DirektMin; k <= DirektMax; ++k) direkt[static_cast<std::size_t>(k - DirektMin)] = Produkt(k);
    }

    TPotenz Produkt(int k) const
    {
        const int a = k >= 0 ? k / Stufe : -((-k + Stufe - 1) / Stufe);
        return Mal(grob[static_cast<std::size_t>(a - GrobMin)], fein[static_cast<std::size_t>(k - a * Stufe)]);
    }
};

const TPotenzen& Potenzen()
{
    static const TPotenzen p;
    return p;
}

[[gnu::always_inline]] inline bool Zehnerpotenz(int k, TPotenz& p)
{
    const TPotenzen& t = Potenzen();
    if (k >= DirektMin && k <= DirektMax) {
        p = t.direkt[static_cast<std::size_t>(k - DirektMin)];
        return true;
    }
    if (k < GrobMin * Stufe || k >= (GrobMax + 1) * Stufe) return false;
    p = t.Produkt(k);
    return true;
}

// |x| = m × 2^e with 2^63 <= m: normal and subnormal values. False for zero, infinities, NaN and
// the encodings arithmetic never produces (unnormals, pseudo-denormals), which the exact path takes.
bool Zerlegen(long double x, std::uint64_t& m, int& e, bool& negativ)
{
    static_assert(std::numeric_limits<long double>::digits == 64 && std::numeric_limits<long double>::max_exponent == 16384,
                  "x87 extended precision expected");
    unsigned char bytes[sizeof(long double)];
    std::memcpy(bytes, &x, sizeof x);
    std::uint64_t mantisse = 0;
    std::uint16_t oben = 0;
    std::memcpy(&mantisse, bytes, 8);
    std::memcpy(&oben, bytes + 8, 2);
    const int exponent = oben & 0x7FFF;
    negativ = (oben & 0x8000) != 0;
    const bool ganzBit = (mantisse >> 63) != 0;
    if (exponent == 0x7FFF) return false;
    if (exponent == 0) {
        if (mantisse == 0 || ganzBit) return false;
        const int s = std::countl_zero(mantisse);
        m = mantisse << s;
        e = 1 - 16383 - 63 - s;
        return true;
    }
    if (!ganzBit) return false;
    m = mantisse;
    e = exponent - 16383 - 63;
    return true;
}

// |x| × 10^k as its integer part and the first 64 bits of its fraction. The truncated power and
// products put the true value within 2^-50 of ganz + bruch / 2^64.
struct TSkaliert {
    bool zuGross;        // the value is at least 2^62: no parts given
    std::uint64_t ganz;
    std::uint64_t bruch;
};

[[gnu::always_inline]] inline bool Skalieren(std::uint64_t m, int e2, int k, TSkaliert& s)
{
    TPotenz p;
    if (!Zehnerpotenz(k, p)) return false;
    const U128 unten = static_cast<U128>(m) * static_cast<std::uint64_t>(p.m);
    const U128 oben = static_cast<U128>(m) * static_cast<std::uint64_t>(p.m >> 64);
    const U128 h = oben + (unten >> 64); // floor(m × p.m / 2^64) >= 2^126
    const int t = -(e2 + p.e + 64);      // the value is h / 2^t
    s.zuGross = t < 64;
    if (s.zuGross) return true;
    s.ganz = t < 128 ? static_cast<std::uint64_t>(h >> t) : 0;
    s.bruch = t < 192 ? static_cast<std::uint64_t>(h >> (t - 64)) : 0;
    return true;
}

// Rounds to nearest; false within 2^-40 of a half, where the error could decide the direction.
bool Runden(const TSkaliert& s, std::uint64_t& n)
{
    constexpr std::uint64_t Halb = std::uint64_t{1} << 63, Band = std::uint64_t{1} << 24;
    const std::uint64_t abstand = s.bruch > Halb ? s.bruch - Halb : Halb - s.bruch;
    if (abstand <= Band) return false;
    n = s.ganz + (s.bruch > Halb ? 1 : 0);
    return true;
}

} // namespace

bool SignifikanteZiffern(long double x, int stellen, TZiffern& ergebnis)
{
    if (stellen < 1 || stellen > 18) return false;
    std::uint64_t m = 0;
    int e2 = 0;
    if (!Zerlegen(x, m, e2, ergebnis.negativ)) return false;
    // |x| lies in [2^(e2+63), 2^(e2+64)): its decimal exponent is about floor((e2 + 63) log10 2)
    // or the next one. An estimate one too low costs a second try, one too high the exact path.
    int e = static_cast<int>((static_cast<std::int64_t>(e2 + 63) * 1292913986) >> 32);
    for (int versuch = 0; versuch < 2; ++versuch, ++e) {
        TSkaliert s;
        if (!Skalieren(m, e2, stellen - 1 - e, s)) return false;
        if (s.zuGross || s.ganz >= Zehner[static_cast<std::size_t>(stellen)]) continue;
        if (s.ganz < Zehner[static_cast<std::size_t>(stellen - 1)]) return false;
        std::uint64_t n = 0;
        if (!Runden(s, n)) return false;
        if (n == Zehner[static_cast<std::size_t>(stellen)]) { // 9.99...95 and up: the next power
            n = Zehner[static_cast<std::size_t>(stellen - 1)];
            ++e;
        }
        ergebnis.ziffern = n;
        ergebnis.exponent = e;
        return true;
    }
    return false;
}

bool FesteZiffern(long double x, int nachkomma, TZiffern& ergebnis)
{
    if (nachkomma < 0 || nachkomma > 60) return false;
    std::uint64_t m = 0;
    int e2 = 0;
    TSkaliert s;
    if (!Zerlegen(x, m, e2, ergebnis.negativ)) {
        if (x != 0) return false;
        ergebnis.ziffern = 0;
        return true;
    }
    if (!Skalieren(m, e2, nachkomma, s) || s.zuGross) return false;
    std::uint64_t n = 0;
    if (!Runden(s, n) || n >= Zehner[18]) return false;
    ergebnis.ziffern = n;
    return true;
}

} // namespace sim

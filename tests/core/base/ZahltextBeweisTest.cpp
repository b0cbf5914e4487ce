// The fast number texts against the exact formatting through std::to_chars, over random and edge
// values in every format. ZAHLTEXT_FAELLE sets the number of cases (10^6 by default; a separate
// ctest runs 10^7).

#include "base/Dezimalziffern.h"
#include "base/Zahltext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

long long Faelle()
{
    const char* text = std::getenv("ZAHLTEXT_FAELLE");
    return text ? std::atoll(text) : 1000000;
}

std::string Hex(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return text;
}

long double AusBits(std::uint64_t mantisse, unsigned exponentMitVorzeichen)
{
    unsigned char bytes[sizeof(long double)] = {};
    std::memcpy(bytes, &mantisse, 8);
    const auto oben = static_cast<std::uint16_t>(exponentMitVorzeichen);
    std::memcpy(bytes + 8, &oben, 2);
    long double x;
    std::memcpy(&x, bytes, sizeof x);
    return x;
}

long double Zehnerpotenz(int k)
{
    long double x = 0;
    sim::TextAlsZahl("1E" + std::to_string(k), x);
    return x;
}

// The values of the proof: edge values first, then a stream from several families.
class TWerte {
public:
    TWerte()
    {
        const long double inf = std::numeric_limits<long double>::infinity();
        const long double nan = std::numeric_limits<long double>::quiet_NaN();
        rand_ = {0.0L, -0.0L, nan, -nan, inf, -inf, LDBL_MIN, -LDBL_MIN, LDBL_TRUE_MIN, -LDBL_TRUE_MIN,
                 LDBL_MAX, -LDBL_MAX, LDBL_EPSILON, 1, -1, 0.5L, 2.5L, -2.5L, 0.125L, 9.5L, 99.5L, 0.95L,
                 std::nextafter(LDBL_MIN, 0.0L), std::nextafter(LDBL_MIN, 1.0L), Zehnerpotenz(4932),
                 Zehnerpotenz(-4932), -Zehnerpotenz(4932), Zehnerpotenz(-4950), Zehnerpotenz(-4951)};
        einzelne_ = rand_.size();
        // Every power of ten of the range and its neighbours: where the exponent changes.
        for (int k = -4951; k <= 4932; ++k) {
            const long double p = Zehnerpotenz(k);
            for (long double x : {p, std::nextafter(p, 0.0L), std::nextafter(p, inf)}) rand_.push_back(x);
        }
    }

    std::size_t AnzahlRand() const { return rand_.size(); }
    // The first values are single edge values, the others powers of ten and their neighbours.
    std::size_t AnzahlEinzelne() const { return einzelne_; }
    long double Rand(std::size_t i) const { return rand_[i]; }

    // A value from one of the families.
    long double Naechster(std::mt19937_64& z) const
    {
        const std::uint64_t bits = z();
        const unsigned vorzeichen = (z() & 1) ? 0x8000 : 0;
        switch (z() % 6) {
        case 0: { // any normal or subnormal encoding
            const unsigned exponent = static_cast<unsigned>(z() % 0x7FFF);
            const std::uint64_t mantisse = exponent == 0 ? bits >> (z() % 64) >> 1 : bits | (std::uint64_t{1} << 63);
            return AusBits(mantisse, exponent | vorzeichen);
        }
        case 1: { // the magnitudes models compute
            const unsigned exponent = 16383 - 100 + static_cast<unsigned>(z() % 170);
            return AusBits(bits | (std::uint64_t{1} << 63), exponent | vorzeichen);
        }
        case 2: { // short decimals: near ties when rounded to fewer digits
            const long double j = static_cast<long double>(z() % 10000000);
            return (vorzeichen ? -j : j) / Zehnerpotenz(static_cast<int>(z() % 12));
        }
        case 3: { // exact decimal ties: digits followed by 5 (and zeros), an integer below 2^64
            std::uint64_t n = (z() % 1000000000000000000ULL) / Zehner(z() % 18) * 10 + 5;
            for (std::uint64_t k = z() % 4; k > 0 && n < 1000000000000000000ULL; --k) n *= 10;
            const long double x = static_cast<long double>(n);
            return vorzeichen ? -x : x;
        }
        case 4: { // exact binary fractions: ties in fixed notation
            const long double x = std::ldexp(static_cast<long double>(bits >> (z() % 60)), -static_cast<int>(z() % 70));
            return vorzeichen ? -x : x;
        }
        default: { // next to a power of ten, or next to a half of the last digit kept
            const int k = static_cast<int>(z() % 60) - 30;
            const long double p = Zehnerpotenz(k) * (1 + static_cast<long double>(z() % 1000) / 100);
            const long double x = (z() & 1) ? std::nextafter(p, 0.0L) : std::nextafter(p, 1e4000L);
            return vorzeichen ? -x : x;
        }
        }
    }

private:
    static std::uint64_t Zehner(std::uint64_t k)
    {
        std::uint64_t p = 1;
        while (k-- > 0) p *= 10;
        return p;
    }

    std::vector<long double> rand_;
    std::size_t einzelne_ = 0;
};

// Compares the fast texts with the exact ones and keeps the first differences.
class TPruefung {
public:
    void Allgemein(long double x, int stellen, int exponentStellen)
    {
        Vergleiche(sim::ZahlAlsText(x, stellen, exponentStellen), sim::ZahlAlsTextReferenz(x, stellen, exponentStellen),
                   "ZahlAlsText", x, stellen, exponentStellen);
    }
    void Fest(long double x, int nachkomma)
    {
        Vergleiche(sim::ZahlFest(x, nachkomma), sim::ZahlFestReferenz(x, nachkomma), "ZahlFest", x, nachkomma, 0);
    }
    void Dazu(const TPruefung& andere)
    {
        geprueft += andere.geprueft;
        fehler += andere.fehler;
        if (beispiele.size() < 2000) beispiele += andere.beispiele;
    }

    long long geprueft = 0, fehler = 0;
    std::string beispiele;

private:
    void Vergleiche(const std::string& schnell, const std::string& genau, const char* art, long double x, int a, int b)
    {
        ++geprueft;
        if (schnell == genau) return;
        if (++fehler <= 10)
            beispiele += std::string(art) + "(" + Hex(x) + ", " + std::to_string(a) + ", " + std::to_string(b) + "): " + schnell +
                         " instead of " + genau + "\n";
    }
};

// One block of random cases, from its own generator: the same cases on any number of threads.
// Each value in a format drawn at random, the common ones (15 digits, few decimals) most often,
// clamped arguments now and then.
void ZufallsBlock(const TWerte& werte, std::uint64_t block, long long anzahl, TPruefung& pruefung)
{
    std::mt19937_64 z(20240611 + block);
    for (long long i = 0; i < anzahl; ++i) {
        const long double x = werte.Naechster(z);
        // Fixed notation of values beyond 2^70 (thousands of digits, slow on the exact side) only
        // for one in 16 of them.
        const auto r = z() % 16;
        if (r < 8 || (std::fabs(x) >= 0x1p70L && r != 8)) {
            const auto w = z() % 8;
            const int s = w < 4 ? 15 : w < 7 ? 1 + static_cast<int>(z() % 18) : static_cast<int>(z() % 24) - 3;
            pruefung.Allgemein(x, s, static_cast<int>(z() % 6));
        } else {
            const auto w = z() % 8;
            pruefung.Fest(x, w < 4 ? static_cast<int>(z() % 7) : w < 7 ? static_cast<int>(z() % 61) : static_cast<int>(z() % 70) - 4);
        }
    }
}

TEST(ZahltextBeweis, SchnellGleichGenau)
{
    TWerte werte;
    TPruefung gesamt;
    for (std::size_t i = 0; i < werte.AnzahlRand(); ++i) {
        const long double x = werte.Rand(i);
        const bool zehnerpotenz = i >= werte.AnzahlEinzelne();
        for (int s = -1; s <= 19; ++s)
            if (!zehnerpotenz || s == 1 || s == 15 || s == 18) gesamt.Allgemein(x, s, s % 5);
        if (std::fabs(x) < 1e30L || !std::isfinite(x))
            for (int d : {0, 1, 2, 6, 20, 60}) gesamt.Fest(x, d);
    }

    // Blocks of random cases spread over the processors: the exact side is a multi-precision
    // printf, and 10^7 cases on one core would take long.
    constexpr long long Block = 1 << 16;
    const long long faelle = Faelle(), bloecke = (faelle + Block - 1) / Block;
    std::atomic<long long> naechster{0};
    const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<TPruefung> teile(threads);
    std::vector<std::thread> arbeiter;
    for (unsigned t = 0; t < threads; ++t)
        arbeiter.emplace_back([&, t] {
            for (long long b; (b = naechster++) < bloecke;)
                ZufallsBlock(werte, static_cast<std::uint64_t>(b), std::min(Block, faelle - b * Block), teile[t]);
        });
    for (std::thread& a : arbeiter) a.join();
    for (const TPruefung& teil : teile) gesamt.Dazu(teil);
    EXPECT_EQ(gesamt.fehler, 0) << "of " << gesamt.geprueft << " texts:\n" << gesamt.beispiele;
}

// The fast path must decide almost every value itself (else the formatting stays slow) and, where
// it decides, give exactly the digits std::to_chars gives.
TEST(ZahltextBeweis, SchnellerWegEntscheidetFastAlleWerte)
{
    std::mt19937_64 z(7);
    int entschieden = 0, faelle = 0;
    for (; faelle < 20000; ++faelle) {
        const long double x = std::ldexp(static_cast<long double>(z() | (std::uint64_t{1} << 63)) * ((z() & 1) ? -1 : 1),
                                         static_cast<int>(z() % 400) - 263);
        sim::TZiffern d;
        if (!sim::SignifikanteZiffern(x, 15, d)) continue;
        ++entschieden;
        char text[64];
        std::snprintf(text, sizeof text, "%.14Le", std::fabs(x));
        std::string erwartet(text);
        const auto e = erwartet.find('e');
        const std::string ziffernText = erwartet.substr(0, 1) + erwartet.substr(2, e - 2);
        ASSERT_EQ(std::to_string(d.ziffern), ziffernText) << Hex(x);
        ASSERT_EQ(d.exponent, std::stoi(erwartet.substr(e + 1))) << Hex(x);
        ASSERT_EQ(d.negativ, x < 0) << Hex(x);
    }
    EXPECT_GT(entschieden, faelle * 99 / 100);

    int festEntschieden = 0;
    for (int i = 0; i < 20000; ++i) {
        const long double x = static_cast<long double>(z() % 100000000) / 1000 + 0.0001L;
        sim::TZiffern d;
        if (sim::FesteZiffern(x, 4, d)) ++festEntschieden;
    }
    EXPECT_GT(festEntschieden, 19800);
}

} // namespace

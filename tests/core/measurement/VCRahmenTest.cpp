// The display frames of both multimeter families: every digit code, sign, decimal point, unit
// prefix and range; the buffer rules (newest frame only, incomplete frames wait); damaged frames
// refused; and the simulator's frames read back as the values they mean.

#include "measurement/VCRahmen.h"

#include "instruments/MeterFrames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace {

using namespace sim;

::testing::AssertionResult Nahe(std::optional<long double> ist, long double soll)
{
    if (!ist) return ::testing::AssertionFailure() << "no value, expected " << static_cast<double>(soll);
    if (std::fabs(*ist - soll) <= 1E-15L * std::fabs(soll)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(*ist) << " instead of " << static_cast<double>(soll);
}

// A VC8X0 frame from four segment codes, the flag bit of each digit (bit i-1 for digit i: minus for
// digit 1, a point before digits 2..4) and the prefix bits of bytes 10 and 11.
std::string Rahmen8(std::array<int, 4> codes, int flags = 0, int byte10 = 0, int byte11 = 0)
{
    std::string b(14, '\0');
    for (int k = 1; k <= 14; ++k) b[static_cast<std::size_t>(k - 1)] = static_cast<char>(k << 4);
    auto oder = [&](int k, int bits) { b[static_cast<std::size_t>(k - 1)] = static_cast<char>(b[static_cast<std::size_t>(k - 1)] | bits); };
    for (int i = 1; i <= 4; ++i) {
        const int code = codes[static_cast<std::size_t>(i - 1)];
        oder(2 * i, ((code >> 4) & 0x07) | ((flags >> (i - 1)) & 1 ? 0x08 : 0));
        oder(2 * i + 1, code & 0x0F);
    }
    oder(10, byte10);
    oder(11, byte11);
    return b;
}

constexpr int Null = 0x7D, Eins = 0x05, Zwei = 0x5B, Drei = 0x1F;

TEST(VC8X0, EveryDigitCodeInTheFirstAndTheLastPlace)
{
    const std::pair<int, int> codes[] = {{0x7D, 0}, {0x05, 1}, {0x5B, 2}, {0x1F, 3}, {0x27, 4},
                                         {0x3E, 5}, {0x7E, 6}, {0x15, 7}, {0x7F, 8}, {0x3F, 9}};
    for (const auto& [code, ziffer] : codes) {
        EXPECT_TRUE(Nahe(VC8X0Wert(Rahmen8({Null, Null, Null, code})), ziffer)) << std::hex << code;
        EXPECT_TRUE(Nahe(VC8X0Wert(Rahmen8({code, Null, Null, Null})), ziffer * 1000)) << std::hex << code;
    }
}

TEST(VC8X0, ADigitThatShowsNoNumberAbandonsTheFrame)
{
    for (int code : {0x00 /* blank */, 0x68 /* L */, 0x7C, 0x7B, 0x01})
        for (std::size_t stelle = 0; stelle < 4; ++stelle) {
            std::array<int, 4> codes{Eins, Zwei, Drei, Null};
            codes[stelle] = code;
            EXPECT_FALSE(VC8X0Wert(Rahmen8(codes))) << std::hex << code << " at " << stelle;
        }
}

TEST(VC8X0, SignAndDecimalPoint)
{
    struct Fall {
        int flags;
        long double soll;
    };
    const Fall faelle[] = {
        {0b0000, 123},      {0b0001, -123},      {0b0010, 0.123L}, {0b0100, 1.23L},
        {0b1000, 12.3L},    {0b1010, 0.123L} /* the leftmost point wins */,
        {0b1100, 1.23L},    {0b0101, -1.23L},
    };
    for (const Fall& f : faelle)
        EXPECT_TRUE(Nahe(VC8X0Wert(Rahmen8({Null, Eins, Zwei, Drei}, f.flags)), f.soll)) << f.flags;
}

TEST(VC8X0, UnitPrefix)
{
    struct Fall {
        int byte10, byte11;
        long double faktor;
    };
    const Fall faelle[] = {
        {0x2, 0, 1E3L}, {0x4, 0, 1E-9L}, {0x8, 0, 1E-6L}, {0, 0x2, 1E6L}, {0, 0x8, 1E-3L},
        {0, 0, 1},      {0, 0x4, 1},     {0x2, 0x2, 1} /* two prefixes at once: none */,
        {0x1, 0x1, 1} /* bit 0 belongs to other symbols */,
    };
    for (const Fall& f : faelle)
        EXPECT_TRUE(Nahe(VC8X0Wert(Rahmen8({Null, Eins, Zwei, Drei}, 0b0010, f.byte10, f.byte11)), 0.123L * f.faktor))
            << f.byte10 << " " << f.byte11;
}

TEST(VC8X0, OnlyTheNewestFrameCountsAndOnlyWhenComplete)
{
    const std::string a = Rahmen8({Null, Null, Null, Eins});
    const std::string b = Rahmen8({Null, Null, Null, Zwei});
    std::string falschePosition = b;
    falschePosition[6] = static_cast<char>((falschePosition[6] & 0x0F) | 0x90);
    const std::string muell("\x5a\xa5\xff\x77", 4);
    struct Fall {
        std::string puffer;
        std::optional<long double> soll;
        const char* was;
    };
    const Fall faelle[] = {
        {a.substr(0, 13), std::nullopt, "fewer than 14 bytes"},
        {a, 1, "one frame"},
        {muell + a, 1, "garbage before a frame"},
        {a + b, 2, "the newest of two"},
        {a + b.substr(0, 9), std::nullopt, "the newest incomplete: not the older one"},
        {a + falschePosition, std::nullopt, "a byte out of its position"},
        {a + std::string(1, '\x05'), std::nullopt, "a stray byte with high nibble 0 after the frame"},
        {a + muell, 1, "garbage after a frame"},
    };
    for (const Fall& f : faelle) {
        const auto ist = VC8X0Wert(f.puffer);
        if (f.soll) EXPECT_TRUE(Nahe(ist, *f.soll)) << f.was;
        else EXPECT_FALSE(ist) << f.was;
    }
}

TEST(VC8X0, ConsumedBytesAreThoseBeforeTheNewestFrameStart)
{
    const std::string a = Rahmen8({Null, Null, Null, Eins});
    const std::string b = Rahmen8({Null, Null, Null, Zwei});
    EXPECT_EQ(VC8X0Verbraucht(a), 0u);
    EXPECT_EQ(VC8X0Verbraucht(a + b.substr(0, 5)), a.size());
    EXPECT_EQ(VC8X0Verbraucht(std::string("\x5a\xa5\xff", 3)), 3u);
    // Dropping them changes nothing that later bytes decode to.
    const std::string puffer = a + b.substr(0, 5);
    const std::string rest = puffer.substr(VC8X0Verbraucht(puffer)) + b.substr(5);
    EXPECT_TRUE(Nahe(VC8X0Wert(rest), 2));
}

TEST(VC8X0, SimulatorFramesMeanWhatTheyDecodeTo)
{
    for (const char* anzeige : {"0.000", "1.234", "-1.234", "12.34", "-123.4", "9999", "-0.001", "5678"})
        for (char vorsatz : {' ', 'n', 'u', 'm', 'k', 'M'}) {
            const instruments::Frame f = instruments::Vc8x0Frame(anzeige, vorsatz);
            EXPECT_TRUE(Nahe(VC8X0Wert(f.bytes), f.meant)) << anzeige << " " << vorsatz;
        }
    EXPECT_FALSE(VC8X0Wert(instruments::Vc8x0Frame(" 0.L ").bytes)) << "an open input shows no number";
}

// ------------------------------------------------------------------------------------------------

// A VC9X0 frame: five digit nibbles ('0'..'9', or ':' for a fourth-digit-only display), range r,
// function g, and the low nibble of byte 9.
std::string Rahmen9(const std::string& ziffern, int r, int g, int byte9 = 0)
{
    return ziffern + static_cast<char>('0' + r) + static_cast<char>('0' + g) + '0' + static_cast<char>('0' + byte9) +
           "\r\n";
}

TEST(VC9X0, EveryRangeOfEveryFunction)
{
    struct Fall {
        int g, r;
        long double soll; // of the display digits 12345
    };
    const Fall faelle[] = {
        {0, 0, 0.12345L},     {0, 9, 0.12345L},      {3, 4, 0.12345L},
        {1, 1, 1.2345L},      {1, 2, 12.345L},       {1, 3, 123.45L},      {1, 4, 1234.5L},
        {1, 0, 0.12345L},     {1, 5, 0.12345L},      {2, 1, 1.2345L},      {2, 4, 1234.5L},
        {2, 0, 0.12345L},     {4, 1, 123.45L},       {4, 2, 1234.5L},      {4, 3, 12345},
        {4, 4, 123450},       {4, 5, 1234500},       {4, 6, 12345000},     {4, 0, 0.12345L},
        {4, 7, 0.12345L},     {5, 1, 12.345E-9L},    {5, 2, 123.45E-9L},   {5, 3, 1.2345E-6L},
        {5, 4, 12.345E-6L},   {5, 5, 123.45E-6L},    {5, 6, 1.2345E-3L},   {5, 7, 12.345E-3L},
        {5, 0, 0.12345L},     {6, 0, 1234.5L},       {6, 7, 1234.5L},      {7, 0, 123.45E-6L},
        {7, 1, 1234.5E-6L},   {7, 2, 0.12345L},      {8, 0, 12.345E-3L},   {8, 1, 123.45E-3L},
        {8, 2, 0.12345L},     {9, 0, 12.345L},       {9, 5, 12.345L},      {10, 1, 0.12345L},
        {11, 3, 0.12345L},    {12, 0, 12.345L},      {12, 1, 123.45L},     {12, 2, 1234.5L},
        {12, 3, 12345},       {12, 4, 123450},       {12, 5, 1234500},     {12, 6, 12345000},
        {12, 7, 123450000},   {12, 8, 0.12345L},     {15, 15, 0.12345L},
    };
    for (const Fall& f : faelle)
        EXPECT_TRUE(Nahe(VC9X0Wert(Rahmen9("12345", f.r, f.g)).Wert, f.soll)) << "g " << f.g << " r " << f.r;
}

TEST(VC9X0, FourDigitsSignAndNoDivisionBelowOneDigit)
{
    EXPECT_TRUE(Nahe(VC9X0Wert(Rahmen9("1234:", 1, 1)).Wert, 1.234L));
    EXPECT_TRUE(Nahe(VC9X0Wert(Rahmen9("1234?", 1, 1)).Wert, 1.234L)) << "nibble 15 is no digit either";
    EXPECT_TRUE(Nahe(VC9X0Wert(Rahmen9("1234:", 0, 6)).Wert, 1234)) << "4 digits, p 4";
    EXPECT_TRUE(Nahe(VC9X0Wert(Rahmen9("1234:", 7, 12)).Wert, 123.4E6L));
    EXPECT_TRUE(Nahe(VC9X0Wert(Rahmen9("12345", 1, 1, 4)).Wert, -1.2345L));
    EXPECT_TRUE(Nahe(VC9X0Wert(Rahmen9("12345", 1, 1, 12)).Wert, -1.2345L));
    EXPECT_TRUE(Nahe(VC9X0Wert(Rahmen9("12345", 1, 1, 3)).Wert, 1.2345L)) << "bits 0 and 1 are no sign";
}

TEST(VC9X0, BufferRulesAndWhatIsConsumed)
{
    const std::string a = Rahmen9("10000", 1, 1); // 1.0000
    const std::string b = Rahmen9("20000", 1, 1); // 2.0000
    std::string ziffer11 = b;
    ziffer11[1] = ';';
    struct Fall {
        std::string puffer;
        std::optional<long double> soll;
        std::size_t verbraucht;
        const char* was;
    };
    const Fall faelle[] = {
        {a.substr(0, 10), std::nullopt, 0, "fewer than 11 bytes"},
        {a, 1, 11, "one frame"},
        {"x?" + a, 1, 13, "garbage before the frame"},
        {a + b, 2, 22, "the newest of two"},
        {a + b.substr(0, 10), std::nullopt, 0, "the newest CR still without its LF"},
        {a + b.substr(0, 4), 1, 11, "a frame and the start of the next"},
        {"2345\r\n" + std::string("12345"), std::nullopt, 0, "a CR before position 10"},
        {a.substr(4) + a.substr(0, 4) + "\r\n", std::nullopt, 13, "a partial frame run into the next"},
        {ziffer11, std::nullopt, 11, "a digit above 9"},
        {"123456789", std::nullopt, 0, "no CR"},
    };
    for (const Fall& f : faelle) {
        const TVC9X0Ergebnis e = VC9X0Wert(f.puffer);
        if (f.soll) EXPECT_TRUE(Nahe(e.Wert, *f.soll)) << f.was;
        else EXPECT_FALSE(e.Wert) << f.was;
        EXPECT_EQ(e.Verbraucht, f.verbraucht) << f.was;
    }
}

TEST(VC9X0, SimulatorFramesMeanWhatTheyDecodeTo)
{
    for (const instruments::Vc9x0Range& bereich : instruments::Vc9x0Ranges())
        for (const std::string ziffern : {"12345", "00071", "99999", "4321"}) {
            std::string anzeige = ziffern;
            if (static_cast<std::size_t>(bereich.integerDigits) < ziffern.size())
                anzeige.insert(static_cast<std::size_t>(bereich.integerDigits), ".");
            for (const std::string vorzeichen : {"", "-"}) {
                const instruments::Frame f = instruments::Vc9x0Frame(vorzeichen + anzeige, bereich);
                EXPECT_TRUE(Nahe(VC9X0Wert(f.bytes).Wert, f.meant)) << bereich.label << " " << vorzeichen + anzeige;
            }
        }
}

} // namespace

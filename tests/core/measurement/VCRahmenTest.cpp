// The display frames of both multimeter families: every digit code, sign, decimal point, unit
// prefix and range; overload and blank displays; the buffer rules (newest frame only, incomplete
// frames wait) and what is dropped; damaged frames refused; and the simulator's frames read back
// as the values they mean.

#include "measurement/VCRahmen.h"

#include "instruments/MeterFrames.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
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
        EXPECT_TRUE(Nahe(VC8X0Wert(Rahmen8({Null, Null, Null, code})).Wert, ziffer)) << std::hex << code;
        EXPECT_TRUE(Nahe(VC8X0Wert(Rahmen8({code, Null, Null, Null})).Wert, ziffer * 1000)) << std::hex << code;
    }
}

TEST(VC8X0, ADigitThatShowsNoNumberAbandonsTheFrameAndAnLIsTheOverload)
{
    constexpr int L = 0x68;
    for (int code : {0x00 /* blank */, L, 0x7C, 0x7B, 0x01})
        for (std::size_t stelle = 0; stelle < 4; ++stelle) {
            std::array<int, 4> codes{Eins, Zwei, Drei, Null};
            codes[stelle] = code;
            const TVCErgebnis e = VC8X0Wert(Rahmen8(codes));
            EXPECT_FALSE(e.Wert) << std::hex << code << " at " << stelle;
            EXPECT_EQ(e.Anzeige, code == L ? TVCAnzeige::Ueberlauf : TVCAnzeige::OhneZahl) << std::hex << code;
        }
    EXPECT_EQ(VC8X0Wert(Rahmen8({0x00, Null, L, 0x00})).Anzeige, TVCAnzeige::Ueberlauf) << "\" 0L \"";
    EXPECT_EQ(VC8X0Wert(Rahmen8({0x00, 0x00, 0x00, 0x00})).Anzeige, TVCAnzeige::OhneZahl) << "blank";
    EXPECT_EQ(VC8X0Wert(Rahmen8({Eins, Zwei, Drei, Null})).Anzeige, TVCAnzeige::Zahl);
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
        EXPECT_TRUE(Nahe(VC8X0Wert(Rahmen8({Null, Eins, Zwei, Drei}, f.flags)).Wert, f.soll)) << f.flags;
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
        EXPECT_TRUE(
            Nahe(VC8X0Wert(Rahmen8({Null, Eins, Zwei, Drei}, 0b0010, f.byte10, f.byte11)).Wert, 0.123L * f.faktor))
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
        const auto ist = VC8X0Wert(f.puffer).Wert;
        if (f.soll) EXPECT_TRUE(Nahe(ist, *f.soll)) << f.was;
        else EXPECT_FALSE(ist) << f.was;
    }
}

TEST(VC8X0, WhatIsDroppedIsAllButAnIncompleteNewestFrame)
{
    const std::string a = Rahmen8({Null, Null, Null, Eins});
    const std::string b = Rahmen8({Null, Null, Null, Zwei});
    const std::string muell("\x5a\xa5\xff", 3);
    EXPECT_EQ(VC8X0Wert(a).Verbraucht, a.size()) << "a complete frame: later frames start after it";
    EXPECT_EQ(VC8X0Wert(a + muell).Verbraucht, a.size() + 3);
    EXPECT_EQ(VC8X0Wert(a + b.substr(0, 5)).Verbraucht, a.size()) << "the incomplete newest frame stays";
    EXPECT_EQ(VC8X0Wert(b.substr(0, 5)).Verbraucht, 0u);
    EXPECT_EQ(VC8X0Wert(muell).Verbraucht, 3u) << "no frame start at all";
    // Dropping them changes nothing that later bytes decode to.
    const std::string puffer = a + b.substr(0, 5);
    const std::string rest = puffer.substr(VC8X0Wert(puffer).Verbraucht) + b.substr(5);
    EXPECT_TRUE(Nahe(VC8X0Wert(rest).Wert, 2));
}

TEST(VC8X0, SimulatorFramesMeanWhatTheyDecodeTo)
{
    for (const instruments::Vc8x0Range& bereich : instruments::Vc8x0Ranges())
        for (const std::string ziffern : {"0000", "1234", "9876", "0001"}) {
            std::string anzeige = ziffern;
            if (bereich.integerDigits < 4) anzeige.insert(static_cast<std::size_t>(bereich.integerDigits), ".");
            for (const std::string vorzeichen : {"", "-"}) {
                if (!vorzeichen.empty() && !bereich.canBeNegative) continue;
                const instruments::Frame f = instruments::Vc8x0Frame(vorzeichen + anzeige, bereich);
                EXPECT_TRUE(Nahe(VC8X0Wert(f.bytes).Wert, f.meant)) << bereich.label << " " << vorzeichen + anzeige;
            }
        }
    const auto& volt = instruments::Vc8x0RangeNamed("V DC 4.000");
    EXPECT_EQ(VC8X0Wert(instruments::Vc8x0Frame("0L", volt).bytes).Anzeige, TVCAnzeige::Ueberlauf);
    EXPECT_EQ(VC8X0Wert(instruments::Vc8x0Frame("", volt).bytes).Anzeige, TVCAnzeige::OhneZahl);
}

TEST(VC8X0, TheSimulatorShowsOnlyWhatARangeCanShow)
{
    const auto& bereich = [](const char* name) { return instruments::Vc8x0RangeNamed(name); };
    EXPECT_THROW(instruments::Vc8x0Frame("-1.234", bereich("kOhm 4.000")), std::invalid_argument)
        << "no negative resistance";
    EXPECT_THROW(instruments::Vc8x0Frame("-12.34", bereich("kHz 40.00")), std::invalid_argument);
    EXPECT_THROW(instruments::Vc8x0Frame("12.34", bereich("V DC 4.000")), std::invalid_argument)
        << "the point of another range";
    EXPECT_THROW(instruments::Vc8x0Frame("1.23", bereich("V DC 4.000")), std::invalid_argument) << "three digits";
    EXPECT_NO_THROW(instruments::Vc8x0Frame("-1.234", bereich("V DC 4.000")));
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
        // Ranges the meters send beyond the classic table: diode, °F, 4-20 mA loop percent.
        {11, 0, 1.2345L},     {13, 0, 1234.5L},      {15, 0, 123.45L},      {13, 1, 0.12345L},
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
        {a + b.substr(0, 10), std::nullopt, 11, "the newest CR still without its LF: it and the 9 before stay"},
        {a + b.substr(0, 4), 1, 11, "a frame and the start of the next"},
        {"2345\r\n" + std::string("12345"), std::nullopt, 1, "a CR before position 10: the last 10 bytes stay"},
        {a.substr(4) + a.substr(0, 4) + "\r\n", std::nullopt, 13, "a partial frame run into the next"},
        {ziffer11, std::nullopt, 11, "a digit above 9"},
        {"123456789", std::nullopt, 0, "no CR"},
        {a + b.substr(0, 10) + "\n", 2, 22, "the LF that was missing"},
    };
    for (const Fall& f : faelle) {
        const TVCErgebnis e = VC9X0Wert(f.puffer);
        if (f.soll) EXPECT_TRUE(Nahe(e.Wert, *f.soll)) << f.was;
        else EXPECT_FALSE(e.Wert) << f.was;
        EXPECT_EQ(e.Verbraucht, f.verbraucht) << f.was;
    }
}

TEST(VC9X0, OverloadAndOtherDisplaysWithoutANumber)
{
    struct Fall {
        const char* ziffern;
        TVCAnzeige soll;
    };
    const Fall faelle[] = {
        {"::0<:", TVCAnzeige::Ueberlauf}, {"12345", TVCAnzeige::Zahl}, {":::::", TVCAnzeige::OhneZahl},
        {"0<:::", TVCAnzeige::OhneZahl},  {"12;45", TVCAnzeige::OhneZahl},
    };
    for (const Fall& f : faelle) {
        const TVCErgebnis e = VC9X0Wert(Rahmen9(f.ziffern, 1, 1));
        EXPECT_EQ(e.Anzeige, f.soll) << f.ziffern;
        EXPECT_EQ(e.Wert.has_value(), f.soll == TVCAnzeige::Zahl) << f.ziffern;
        EXPECT_EQ(e.Verbraucht, 11u) << f.ziffern;
    }
}

TEST(VC9X0, ABufferWithoutACarriageReturnKeepsOnlyWhatAFrameCanStillUse)
{
    // A VC8X0 on a VC9X0 sensor: its frames never carry a CR.
    std::string puffer;
    for (int i = 0; i < 100; ++i) puffer += Rahmen8({Null, Eins, Zwei, Drei});
    const TVCErgebnis e = VC9X0Wert(puffer);
    EXPECT_FALSE(e.Wert);
    EXPECT_EQ(puffer.size() - e.Verbraucht, 10u) << "the 9 bytes a CR to come would read, and one more";
}

TEST(VC9X0, SimulatorFramesMeanWhatTheyDecodeTo)
{
    for (const instruments::Vc9x0Range& bereich : instruments::Vc9x0Ranges())
        for (const std::string ziffern : {"12345", "00071", "99999", "4321"}) {
            std::string anzeige = ziffern;
            if (static_cast<std::size_t>(bereich.integerDigits) < ziffern.size())
                anzeige.insert(static_cast<std::size_t>(bereich.integerDigits), ".");
            for (const std::string vorzeichen : {"", "-"}) {
                if (!vorzeichen.empty() && !bereich.canBeNegative) continue;
                const instruments::Frame f = instruments::Vc9x0Frame(vorzeichen + anzeige, bereich);
                EXPECT_TRUE(Nahe(VC9X0Wert(f.bytes).Wert, f.meant)) << bereich.label << " " << vorzeichen + anzeige;
            }
        }
    EXPECT_EQ(VC9X0Wert(instruments::Vc9x0Frame("0L", instruments::Vc9x0RangeNamed("V DC 4.0000")).bytes).Anzeige,
              TVCAnzeige::Ueberlauf);
}

TEST(VC9X0, AMeterShowsNoNegativeFrequencyResistanceOrAlternatingQuantity)
{
    // With bit 2 of byte 9 set a meter in its frequency function reports a duty cycle, not a sign.
    for (const char* name : {"Hz 40.000", "kOhm 4.0000", "V AC 4.0000", "nF 40.000", "diode V 4.0000"}) {
        const auto& bereich = instruments::Vc9x0RangeNamed(name);
        std::string anzeige = std::string("12345").insert(static_cast<std::size_t>(bereich.integerDigits), ".");
        EXPECT_THROW(instruments::Vc9x0Frame("-" + anzeige, bereich), std::invalid_argument) << name;
        EXPECT_NO_THROW(instruments::Vc9x0Frame(anzeige, bereich)) << name;
    }
}

// ------------------------------------------------------------------------------------------------

// Dropping what a decoder calls consumed changes no reading: a stream of frames, partial frames and
// noise, cut into random pieces, reads the same from the bounded buffer as from a buffer that only
// loses what the family's own rule takes (`regel`: VC8X0 nothing, VC9X0 a decoded frame through
// the byte after its CR).
template <typename Decoder, typename Regel>
void GleichWieOhneGrenze(Decoder decodieren, Regel regel, const std::vector<std::string>& stuecke, std::size_t grenze)
{
    std::mt19937 zufall(20240611);
    for (int lauf = 0; lauf < 200; ++lauf) {
        std::string strom;
        for (int i = 0; i < 30; ++i) {
            const std::string& stueck = stuecke[zufall() % stuecke.size()];
            // Now and then only the head or the tail of a piece, as after a lost byte.
            const int art = static_cast<int>(zufall() % 6);
            if (art == 0) strom += stueck.substr(0, zufall() % stueck.size());
            else if (art == 1) strom += stueck.substr(zufall() % stueck.size());
            else strom += stueck;
        }
        std::string ohneGrenze, begrenzt;
        TVCAnzeige anzeigeOhne = TVCAnzeige::KeinRahmen, anzeigeBegrenzt = TVCAnzeige::KeinRahmen;
        std::optional<long double> wertOhne, wertBegrenzt;
        for (std::size_t gelesen = 0; gelesen < strom.size();) {
            const std::size_t n = std::min<std::size_t>(1 + zufall() % 40, strom.size() - gelesen);
            ohneGrenze += strom.substr(gelesen, n);
            begrenzt += strom.substr(gelesen, n);
            gelesen += n;
            const TVCErgebnis a = decodieren(ohneGrenze);
            const TVCErgebnis b = decodieren(begrenzt);
            if (a.Anzeige != TVCAnzeige::KeinRahmen) anzeigeOhne = a.Anzeige;
            if (a.Wert) wertOhne = a.Wert;
            if (b.Anzeige != TVCAnzeige::KeinRahmen) anzeigeBegrenzt = b.Anzeige;
            if (b.Wert) wertBegrenzt = b.Wert;
            ohneGrenze.erase(0, regel(ohneGrenze));
            begrenzt.erase(0, b.Verbraucht);
            const std::string wo =
                "run " + std::to_string(lauf) + ": " + ::testing::PrintToString(strom.substr(0, gelesen));
            ASSERT_EQ(wertBegrenzt, wertOhne) << wo;
            ASSERT_EQ(anzeigeBegrenzt, anzeigeOhne) << wo;
            ASSERT_LE(begrenzt.size(), grenze) << wo;
        }
    }
}

TEST(VCPuffer, DroppedBytesChangeNoReadingAndTheBufferStaysShort)
{
    GleichWieOhneGrenze(
        VC8X0Wert, [](const std::string&) { return std::size_t{0}; },
        {Rahmen8({Null, Eins, Zwei, Drei}), Rahmen8({Drei, Zwei, Eins, Null}, 0b0011),
         Rahmen8({0x00, Null, 0x68, 0x00}), Rahmen8({0, 0, 0, 0}), std::string("\x5a\xa5\xff\x77\x05", 5),
         Rahmen9("12345", 1, 1)},
        13);
    GleichWieOhneGrenze(
        VC9X0Wert,
        [](const std::string& puffer) {
            const std::size_t cr = puffer.rfind('\r');
            return cr != std::string::npos && cr >= 9 && cr + 1 < puffer.size() ? cr + 2 : 0;
        },
        {Rahmen9("12345", 1, 1), Rahmen9("54321", 2, 4, 4), Rahmen9("::0<:", 1, 1), Rahmen9("1234:", 0, 6), "#?~!xy",
         std::string("\r\n"), Rahmen8({Null, Eins, Zwei, Drei})},
        10);
}

} // namespace

#include "base/Zahltext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <limits>

using sim::TextAlsGanzzahl;
using sim::TextAlsZahl;
using sim::ZahlAlsText;
using sim::ZahlFest;
using sim::ZahlText;

namespace {

struct Allgemein { long double wert; int stellen; int exp; const char* text; };

const Allgemein allgemeinFaelle[] = {
    {0.001L, 15, 0, "0.001"},
    {1E-5L, 15, 0, "1E-5"},
    {1E-4L, 15, 0, "0.0001"},
    {1E20L, 15, 0, "1E20"},
    {1E15L, 15, 0, "1E15"},
    {1E14L, 15, 0, "100000000000000"},
    {123456789012345.0L, 15, 0, "123456789012345"},
    {1234567890123456.0L, 15, 0, "1.23456789012346E15"},
    {0, 15, 0, "0"},
    {-0.0L, 15, 0, "0"},
    {10, 15, 0, "10"},
    {-2.5L, 15, 0, "-2.5"},
    {0.1L, 15, 0, "0.1"},
    {1.0L / 3, 15, 0, "0.333333333333333"},
    {2.0L / 3, 15, 0, "0.666666666666667"},
    {-2.5E-7L, 15, 0, "-2.5E-7"},
    {1.5E300L, 15, 0, "1.5E300"},
    {9.9999999999999999L, 15, 0, "10"},
    {0.1L + 0.2L, 15, 0, "0.3"},
    {3.14159265358979L, 5, 0, "3.1416"},
    {123456.0L, 5, 0, "1.2346E5"},
    {1.25E-3L, 7, 2, "0.00125"},
    {1.25E-6L, 7, 2, "1.25E-06"},
    {LDBL_MAX, 15, 0, "1.18973149535723E4932"},
};

} // namespace

TEST(Zahltext, AllgemeinesFormat)
{
    for (const auto& f : allgemeinFaelle)
        EXPECT_EQ(ZahlAlsText(f.wert, f.stellen, f.exp), f.text) << "for " << f.text;
}

TEST(Zahltext, NichtEndlicheWerte)
{
    EXPECT_EQ(ZahlAlsText(std::numeric_limits<long double>::quiet_NaN()), "NAN");
    EXPECT_EQ(ZahlAlsText(std::numeric_limits<long double>::infinity()), "INF");
    EXPECT_EQ(ZahlAlsText(-std::numeric_limits<long double>::infinity()), "-INF");
}

TEST(Zahltext, FestesFormat)
{
    EXPECT_EQ(ZahlFest(3.14159L, 2), "3.14");
    EXPECT_EQ(ZahlFest(2.5L, 0), "2");   // ties to even
    EXPECT_EQ(ZahlFest(3.5L, 0), "4");
    EXPECT_EQ(ZahlFest(-0.001L, 2), "0.00");
    EXPECT_EQ(ZahlFest(-1.5L, 1), "-1.5");
    EXPECT_EQ(ZahlFest(1E20L, 1), "100000000000000000000.0");
}

TEST(Zahltext, LesenAkzeptiertNurDieZahlensyntax)
{
    struct Fall { const char* text; bool ok; long double wert; };
    const Fall faelle[] = {
        {"0.001", true, 0.001L}, {"1E-5", true, 1E-5L}, {"1e5", true, 1E5L}, {"-3", true, -3},
        {"+2.5", true, 2.5L}, {" 7 ", true, 7}, {".5", true, 0.5L}, {"5.", true, 5},
        {"1.5E+3", true, 1500}, {"1E-5000", true, 0},
        {"", false, 0}, {" ", false, 0}, {"0,001", false, 0}, {"inf", false, 0}, {"nan", false, 0},
        {"INF", false, 0}, {"0x10", false, 0}, {"1E", false, 0}, {"1E+", false, 0}, {".", false, 0},
        {"-", false, 0}, {"1.2.3", false, 0}, {"1 000", false, 0}, {"12a", false, 0},
        {"1E5000", false, 0}, {"--1", false, 0}, {"$10", false, 0},
    };
    for (const auto& f : faelle) {
        long double w = -99;
        EXPECT_EQ(TextAlsZahl(f.text, w), f.ok) << "text '" << f.text << "'";
        if (f.ok) {
            EXPECT_EQ(w, f.wert) << "text '" << f.text << "'";
        } else {
            EXPECT_EQ(w, -99) << "failure must leave the value untouched: '" << f.text << "'";
        }
    }
}

TEST(Zahltext, GeschriebeneZahlenLesenSichZurueck)
{
    for (long double x : {0.001L, 1E-5L, 1E20L, -2.5E-7L, 1.0L / 7, 123456.789L}) {
        long double w = 0;
        ASSERT_TRUE(TextAlsZahl(ZahlAlsText(x), w));
        EXPECT_NEAR(static_cast<double>(w / x), 1.0, 1E-14);
    }
}

// The listing's numbers: two decimals trimmed where they are exact, the general format where two
// decimals would round (0.001 is not "0", 1/3 not "0.33").
TEST(Zahltext, ListenzahlRundetNie)
{
    struct Fall { long double wert; const char* text; };
    const Fall faelle[] = {
        {2, "2"}, {0.5L, "0.5"}, {1.25L, "1.25"}, {-3.75L, "-3.75"}, {100, "100"}, {0, "0"}, {-0.0L, "0"},
        {1E20L, "100000000000000000000"}, {0.001L, "0.001"}, {0.005L, "0.005"}, {1.0L / 3, "0.333333333333333"},
        {0.1L, "0.1"}, {2.675L, "2.675"}, {1E-20L, "1E-20"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZahlText(f.wert), f.text) << "for " << f.text;
}

TEST(Zahltext, Ganzzahlen)
{
    struct Fall { const char* text; bool ok; std::int32_t wert; };
    const Fall faelle[] = {
        {"0", true, 0}, {"-12", true, -12}, {"+7", true, 7}, {" 42 ", true, 42},
        {"2147483647", true, 2147483647}, {"-2147483648", true, INT32_MIN},
        {"2147483648", false, 0}, {"1.0", false, 0}, {"$10", false, 0}, {"", false, 0},
        {"+-1", false, 0}, {"1E3", false, 0},
    };
    for (const auto& f : faelle) {
        std::int32_t w = -99;
        EXPECT_EQ(TextAlsGanzzahl(f.text, w), f.ok) << "text '" << f.text << "'";
        if (f.ok) {
            EXPECT_EQ(w, f.wert);
        }
    }
}

// A German desktop locale sets LC_NUMERIC to ","; the number texts must not change.
TEST(Zahltext, UnabhaengigVomDeutschenLocale)
{
    const char* alt = std::setlocale(LC_ALL, nullptr);
    const std::string vorher = alt ? alt : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "locale de_DE.UTF-8 missing (scripts/install-deps creates it)";
    long double w = 0;
    const bool gelesen = TextAlsZahl("1.5", w);
    const std::string a = ZahlAlsText(1.5L), b = ZahlAlsText(1E-5L), c = ZahlFest(2.25L, 2);
    const bool kommaAbgelehnt = !TextAlsZahl("1,5", w);
    std::setlocale(LC_ALL, vorher.c_str());

    EXPECT_TRUE(gelesen);
    EXPECT_EQ(a, "1.5");
    EXPECT_EQ(b, "1E-5");
    EXPECT_EQ(c, "2.25");
    EXPECT_TRUE(kommaAbgelehnt);
}

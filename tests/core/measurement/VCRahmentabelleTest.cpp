// The frame table of both multimeter families: for every range the bytes the meters send and the
// value an independent decoder (sigrok-cli) reads from them. The simulators must send those bytes,
// our decoders must read that value, and the table's value must be what its recorded reading says.

#include "measurement/VCRahmen.h"

#include "instruments/MeterFrames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace sim;

struct TZeile {
    int Nummer = 0;  // line in the file
    std::string Modelle, Bereich, Anzeige, Bytes, Wert, Sigrok;
    bool Vc8x0() const { return Modelle.rfind("VC8", 0) == 0; }
};

std::vector<TZeile> Tabelle()
{
    std::ifstream datei(VC_RAHMENTABELLE);
    EXPECT_TRUE(datei) << "no frame table at " << VC_RAHMENTABELLE;
    std::vector<TZeile> zeilen;
    std::string text;
    for (int nummer = 1; std::getline(datei, text); ++nummer) {
        if (text.empty() || text[0] == '#') continue;
        std::vector<std::string> spalten;
        std::istringstream ein(text);
        for (std::string spalte; std::getline(ein, spalte, '\t');) spalten.push_back(spalte);
        EXPECT_EQ(spalten.size(), 6u) << "line " << nummer;
        if (spalten.size() != 6) continue;
        zeilen.push_back({nummer, spalten[0], spalten[1], spalten[2], spalten[3], spalten[4], spalten[5]});
    }
    EXPECT_GT(zeilen.size(), 100u);
    return zeilen;
}

std::string Hex(const std::string& bytes)
{
    static const char ziffern[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : bytes) {
        hex += ziffern[c >> 4];
        hex += ziffern[c & 0x0F];
    }
    return hex;
}

std::string AusHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

::testing::AssertionResult Nahe(long double ist, long double soll)
{
    if (std::fabs(ist - soll) <= 1E-15L * std::fabs(soll)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << static_cast<double>(ist) << " instead of " << static_cast<double>(soll);
}

// The value of a sigrok-cli reading such as "123.4 mV DC AUTO" in SI units.
long double SigrokWert(const std::string& lesung)
{
    std::istringstream ein(lesung);
    std::string zahl, einheit;
    ein >> zahl >> einheit;
    const long double wert = std::strtold(zahl.c_str(), nullptr);
    const std::pair<const char*, long double> vorsaetze[] = {{"n", 1E-9L}, {"\u00b5", 1E-6L}, {"m", 1E-3L},
                                                             {"k", 1E3L},  {"M", 1E6L}};
    for (const auto& [vorsatz, faktor] : vorsaetze)
        for (const char* grund : {"V", "A", "\u2126", "F", "Hz"})
            if (einheit == std::string(vorsatz) + grund) return wert * faktor;
    return wert;
}

instruments::Frame SimulatorRahmen(const TZeile& z)
{
    const std::string anzeige = z.Anzeige == "(leer)" ? "" : z.Anzeige;
    if (z.Vc8x0()) return instruments::Vc8x0Frame(anzeige, instruments::Vc8x0RangeNamed(z.Bereich));
    return instruments::Vc9x0Frame(anzeige, instruments::Vc9x0RangeNamed(z.Bereich));
}

TEST(VCRahmentabelle, TheSimulatorsSendTheBytesOfEveryRow)
{
    for (const TZeile& z : Tabelle()) {
        const instruments::Frame rahmen = SimulatorRahmen(z);
        EXPECT_EQ(Hex(rahmen.bytes), z.Bytes) << "line " << z.Nummer << ": " << z.Bereich << " " << z.Anzeige;
        if (rahmen.shows == instruments::Shows::Number) {
            EXPECT_TRUE(Nahe(rahmen.meant, std::strtold(z.Wert.c_str(), nullptr))) << "line " << z.Nummer;
        }
    }
}

TEST(VCRahmentabelle, OurDecodersReadEveryRowAsTheIndependentDecoderDoes)
{
    for (const TZeile& z : Tabelle()) {
        const std::string bytes = AusHex(z.Bytes);
        const TVCErgebnis e = z.Vc8x0() ? VC8X0Wert(bytes) : VC9X0Wert(bytes);
        const std::string wo = "line " + std::to_string(z.Nummer) + ": " + z.Bereich + " " + z.Anzeige;
        if (z.Wert == "0L") {
            EXPECT_EQ(e.Anzeige, TVCAnzeige::Ueberlauf) << wo;
            EXPECT_EQ(z.Sigrok.rfind("inf ", 0), 0u) << wo;
        } else if (z.Wert == "(leer)") {
            EXPECT_EQ(e.Anzeige, TVCAnzeige::OhneZahl) << wo;
        } else {
            const long double wert = std::strtold(z.Wert.c_str(), nullptr);
            ASSERT_EQ(e.Anzeige, TVCAnzeige::Zahl) << wo;
            EXPECT_TRUE(Nahe(*e.Wert, wert)) << wo;
            EXPECT_TRUE(Nahe(SigrokWert(z.Sigrok), wert)) << wo << ": the value is not what the reading says";
        }
        EXPECT_EQ(e.Verbraucht, bytes.size()) << wo << ": a whole frame leaves nothing to keep";
    }
}

TEST(VCRahmentabelle, EveryRangeOfBothFamiliesHasItsRows)
{
    std::set<std::string> positiv, negativ, ueberlauf;
    for (const TZeile& z : Tabelle()) {
        const std::string name = (z.Vc8x0() ? "8 " : "9 ") + z.Bereich;
        if (z.Anzeige == "0L") ueberlauf.insert(z.Vc8x0() ? "8" : "9");
        else if (z.Anzeige.rfind('-', 0) == 0) negativ.insert(name);
        else positiv.insert(name);
    }
    for (const auto& b : instruments::Vc8x0Ranges()) {
        EXPECT_TRUE(positiv.count(std::string("8 ") + b.label)) << b.label;
        EXPECT_EQ(negativ.count(std::string("8 ") + b.label), b.canBeNegative ? 1u : 0u) << b.label;
    }
    for (const auto& b : instruments::Vc9x0Ranges()) {
        EXPECT_TRUE(positiv.count(std::string("9 ") + b.label)) << b.label;
        EXPECT_EQ(negativ.count(std::string("9 ") + b.label), b.canBeNegative ? 1u : 0u) << b.label;
    }
    EXPECT_EQ(ueberlauf, (std::set<std::string>{"8", "9"}));
}

} // namespace

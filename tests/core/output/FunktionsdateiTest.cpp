#include "base/Fehler.h"
#include "output/Funktionsdatei.h"

#include <gtest/gtest.h>

namespace {

TEST(Funktionsdatei, ReadsRangeAndEquidistantSamples)
{
    const sim::TFunktionsdaten d = sim::FunktionsdatenAusText("xMin=0\r\nxMax=2\r\n1\r\n3\r\n5\r\n");
    EXPECT_EQ(d.xMin, 0);
    EXPECT_EQ(d.xMax, 2);
    ASSERT_EQ(d.Werte.size(), 3u);
    EXPECT_EQ(d.x(1), 1);
    EXPECT_EQ(d.x(2), 2);
    EXPECT_EQ(d.Werte[2], 5);

    // The text before the first "=" is not checked; a single sample has n = 1.
    EXPECT_THROW(sim::FunktionsdatenAusText("a=1.5\nb=x=3\n7"), sim::EFehler) << "x=3 is no number";
    const sim::TFunktionsdaten f = sim::FunktionsdatenAusText("a=1.5\nxMax=3\n7");
    EXPECT_EQ(f.xMin, 1.5L);
    EXPECT_EQ(f.Werte.size(), 1u);
    EXPECT_EQ(f.deltaX(), 0);

    EXPECT_THROW(sim::FunktionsdatenAusText("xMin=0\nxMax=1\n1,5\n"), sim::EFehler);
    EXPECT_THROW(sim::FunktionsdatenAusText("xMin=0"), sim::EFehler);
}

TEST(Funktionsdatei, WrittenTextReadsBack)
{
    sim::TFunktionsdaten d;
    d.xMin = -1.25L;
    d.xMax = 1E20L;
    d.Werte = {0.1L, -3, 2.5E-7L};
    EXPECT_EQ(sim::FunktionsdatenAlsText(d, false), "xMin=-1.25\nxMax=1E20\n0.1\n-3\n2.5E-7");
    const sim::TFunktionsdaten e = sim::FunktionsdatenAusText(sim::FunktionsdatenAlsText(d));
    EXPECT_EQ(e.xMax, d.xMax);
    EXPECT_EQ(e.Werte, d.Werte);
}

TEST(Funktionsdatei, TableCellsAreCleanedToNumbers)
{
    const std::pair<const char*, const char*> faelle[] = {
        {"1,5", "1.5"}, {" 12 m ", "12"}, {"-3.2e-2 s", "-3.2e-2"}, {"50%", "0.5"},
        {"12,5 %", "0.125"}, {"1.234,5", "1.234.5"}, {"abc", ""}, {"%", ""},
    };
    for (const auto& [zelle, bereinigt] : faelle) EXPECT_EQ(sim::ZahlBereinigt(zelle), bereinigt) << zelle;

    EXPECT_EQ(sim::FunktionsdatenAusZellen(0, 0.5L, {"1", "2,5", "7%"}), "xMin=0\nxMax=0.5\n1\n2.5\n0.07\n");
}

} // namespace

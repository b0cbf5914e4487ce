#include "Testbloecke.h"

#include "model/Fehler.h"

#include <gtest/gtest.h>

using namespace testbloecke;

namespace {

class Lauf : public ::testing::Test {
protected:
    void SetUp() override
    {
        Zuruecksetzen();
        Protokoll().clear();
    }
    std::string StartFehler()
    {
        try {
            lauf.Starten();
        } catch (const EFehler& e) {
            return e.what();
        }
        return "(kein Fehler)";
    }
    int Anzahl(const std::string& eintrag) const
    {
        return static_cast<int>(std::count(Protokoll().begin(), Protokoll().end(), eintrag));
    }
    TFakeFenster fenster;
    TSchaltung schaltung{&fenster};
    TSimulationslauf lauf{schaltung, fenster};
};

} // namespace

TEST(Schrittzahl, AbgeschnittenerQuotientInErweiterterGenauigkeit)
{
    struct Fall { const char* anfang; const char* ende; const char* delta; int schritte; };
    const Fall faelle[] = {
        {"0", "10", "0.001", 10000}, {"0", "10", "0.1", 100},  {"0", "1", "0.3", 3},     {"0", "-1", "0.1", 0},
        {"5", "0", "0.1", 0},        {"10", "0", "-0.5", 20},  {"0", "0.05", "0.1", 0},  {"0", "1E300", "1E-300", 2147483647},
        {"0", "1", "0.01", 100},     {"-1", "1", "0.25", 8},
    };
    for (const auto& f : faelle) {
        long double a = 0, e = 0, d = 0;
        ASSERT_TRUE(TextAlsZahl(f.anfang, a) && TextAlsZahl(f.ende, e) && TextAlsZahl(f.delta, d));
        EXPECT_EQ(TSimulationslauf::Schrittzahl(a, e, d), f.schritte) << f.anfang << " " << f.ende << " " << f.delta;
    }
}

TEST(Taktung, PauseUndSchrittfaktor)
{
    struct Fall { long double delta; int zeitverbrauch; int pause; long long k; };
    const Fall faelle[] = {
        {0.01L, 0, 40, 4},    {0.1L, 0, 100, 1},   {0.1L, 30, 70, 1},  {0.1L, 150, 0, 1},   {0.04L, 0, 40, 1},
        {0.001L, 0, 40, 40},  {0.025L, 0, 40, 2},  {0.015L, 0, 40, 3}, {0.0125L, 0, 40, 3}, {1, 0, 1000, 1},
        // backwards in time: paced like the same run forwards; never a factor 0
        {-0.1L, 0, 100, 1},   {-0.01L, 0, 40, 4},  {-5, 0, 5000, 1},
    };
    for (const auto& f : faelle) {
        const TTaktung t = TSimulationslauf::Taktung(f.delta, f.zeitverbrauch);
        EXPECT_EQ(t.Pause, f.pause) << static_cast<double>(f.delta);
        EXPECT_EQ(t.k, f.k) << static_cast<double>(f.delta);
    }
}

TEST_F(Lauf, ZehntausendSchritteUndDieLetzteZeitIstZehn)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(z, 1, r, 1);
    lauf.Starten();
    EXPECT_EQ(Global().AnzahlSchritte, 10000);
    ASSERT_EQ(r.werte.size(), 10001u);
    EXPECT_EQ(r.werte.front(), 0);
    EXPECT_EQ(ZahlAlsText(r.werte.back()), "10");
    EXPECT_EQ(r.werte[5000], 5000 * Global().deltaT) << "time by multiplication, not by summing";
    EXPECT_EQ(fenster.nachrichten, 100) << "messages every 100 steps";
    EXPECT_EQ(fenster.fortschritt.back(), 0) << "the end resets the progress bar";
    EXPECT_TRUE(Global().StartInit);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1);
}

// The constant table's index against a plain search of its names, over generated sequences of
// entries and removals with repeated names.

#include "expressions/Konstantentabelle.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

int LinearIndex(const std::vector<std::string>& namen, const std::string& name)
{
    for (std::size_t i = 0; i < namen.size(); ++i)
        if (namen[i] == name) return static_cast<int>(i);
    return -1;
}

TEST(Konstantentabelle, IndexGleichSucheUeberErzeugteFolgen)
{
    std::mt19937 z(11);
    for (int folge = 0; folge < 40; ++folge) {
        sim::TKonstantentabelle tabelle;
        std::vector<std::string> namen;
        std::vector<long double> werte;
        // Few distinct names, so that repeats are common and removals uncover later copies.
        const int vorrat = 5 + folge * 3;
        for (int schritt = 0; schritt < 400; ++schritt) {
            const std::string name = "K" + std::to_string(z() % vorrat);
            const auto art = z() % 10;
            if (art < 6) {
                const long double wert = schritt;
                tabelle.Eintragen(name, wert);
                namen.push_back(name);
                werte.push_back(wert);
            } else if (art < 9) {
                const int slot = static_cast<int>(z() % (namen.size() + 2)) - 1; // now and then outside
                tabelle.Austragen(slot);
                if (slot >= 0 && static_cast<std::size_t>(slot) < namen.size()) {
                    namen.erase(namen.begin() + slot);
                    werte.erase(werte.begin() + slot);
                }
            } else if (z() % 20 == 0) {
                tabelle.Leeren();
                namen.clear();
                werte.clear();
            }
            ASSERT_EQ(tabelle.KonstantenNamen(), namen) << "sequence " << folge << ", step " << schritt;
            ASSERT_EQ(tabelle.KonstantenWerte, werte) << "sequence " << folge << ", step " << schritt;
            for (int k = 0; k < vorrat + 1; ++k) {
                const std::string gesucht = "K" + std::to_string(k);
                ASSERT_EQ(tabelle.IndexVon(gesucht), LinearIndex(namen, gesucht))
                    << gesucht << " in sequence " << folge << ", step " << schritt;
            }
        }
    }
}

TEST(Konstantentabelle, EintragenFuelltDieWerteBisZuDenNamenAuf)
{
    // Values refilled with fewer slots than names (an initialisation in progress) come back in step.
    sim::TKonstantentabelle tabelle;
    tabelle.Eintragen("A", 1);
    tabelle.Eintragen("B", 2);
    tabelle.KonstantenWerte.clear();
    tabelle.Eintragen("C", 3);
    EXPECT_EQ(tabelle.KonstantenWerte, (std::vector<long double>{0, 0, 3}));
    EXPECT_EQ(tabelle.IndexVon("C"), 2);
    EXPECT_EQ(tabelle.IndexVon("c"), -1) << "names are case-sensitive";
}

} // namespace

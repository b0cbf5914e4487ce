#include "Blockhilfen.h"

#include "blocks/Konstante.h"
#include "expressions/Konstantentabelle.h"

using namespace blocktest;

namespace {

class Konstante : public MitBloecken {};

// A display that records what it sees at Init and at every step.
using testbloecke::TRekorder;

} // namespace

TEST_F(Konstante, WertlisteOhneLeereEintraege)
{
    struct Fall { const char* text; std::vector<std::string> liste; };
    const Fall faelle[] = {{";;5;", {"5"}}, {"1;2;3", {"1", "2", "3"}}, {"2*pi", {"2*pi"}}, {"", {}},
                          // The Return that ends typing in the block's field, and blanks around entries.
                          {"1;2;3\n", {"1", "2", "3"}}, {"1; 2 ;\r\n3", {"1", "2", "3"}}, {"1;\n", {"1"}}};
    for (const auto& f : faelle) {
        auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
        k.Memo.Text = f.text;
        FehlerVon([&] { k.Init(); });
        EXPECT_EQ(k.WertListe, f.liste) << f.text;
        schaltung.Entfernen(&k);
    }
}

TEST_F(Konstante, WertInAusgangUndKonstantentabelle)
{
    auto& k1 = Erzeuge<TKonstante>(TypKonstante, "K1");
    auto& k2 = Erzeuge<TKonstante>(TypKonstante, "K2");
    k1.Memo.Text = "3/4";
    k2.Memo.Text = "2*K1+1"; // reads K1's slot, which is filled first
    schaltung.Initialisieren();
    EXPECT_EQ(k1.GetA(), 0.75L);
    EXPECT_EQ(k2.GetA(), 2.5L);
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenWerte, (std::vector<long double>{0.75L, 2.5L}));
    EXPECT_EQ(k2.KonstantenSlot, 1);
    EXPECT_TRUE(k1.CanRandomAccess(7));
    EXPECT_EQ(k1.GetfutA(7), 0.75L);
}

// Thousands of constants, each reading another by name, some removed before the run: every name
// still resolves to its own slot and value.
TEST_F(Konstante, VieleKonstantenFindenIhreNamen)
{
    constexpr int Anzahl = 3000;
    std::vector<TKonstante*> bloecke;
    for (int i = 1; i <= Anzahl; ++i) {
        auto& k = Erzeuge<TKonstante>(TypKonstante, "K" + std::to_string(i));
        // K(i) = K(i/2) + (i - i/2) = i, through a name filled before it.
        k.Memo.Text = i == 1 ? "1" : "K" + std::to_string(i / 2) + "+" + std::to_string(i - i / 2);
        bloecke.push_back(&k);
    }
    // No constant reads one of the upper half: every fifth of them goes, and the slots behind move.
    for (int i = Anzahl / 2 + 1; i <= Anzahl; i += 5) {
        schaltung.Entfernen(bloecke[static_cast<std::size_t>(i - 1)]);
        bloecke[static_cast<std::size_t>(i - 1)] = nullptr;
    }
    schaltung.Initialisieren();
    const auto& tabelle = schaltung.Konstantentabelle;
    int geprueft = 0;
    for (int i = 1; i <= Anzahl; ++i) {
        TKonstante* k = bloecke[static_cast<std::size_t>(i - 1)];
        const std::string name = "K" + std::to_string(i);
        if (!k) {
            EXPECT_EQ(tabelle.IndexVon(name), -1) << name;
            continue;
        }
        ASSERT_GE(k->KonstantenSlot, 0) << name;
        EXPECT_EQ(tabelle.KonstantenNamen().at(static_cast<std::size_t>(k->KonstantenSlot)), name);
        EXPECT_EQ(tabelle.IndexVon(name), k->KonstantenSlot);
        EXPECT_EQ(k->GetA(), i) << name;
        EXPECT_EQ(tabelle.Wert(k->KonstantenSlot), i) << name;
        ++geprueft;
    }
    EXPECT_EQ(geprueft, Anzahl - Anzahl / 10);
}

TEST_F(Konstante, UndefinierterWertLaesstAusgangStehenUndSchreibtNull)
{
    auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
    k.Memo.Text = "4";
    schaltung.Initialisieren();
    k.Memo.Text = "1/0";
    schaltung.Initialisieren();
    EXPECT_EQ(k.GetA(), 4) << "output unchanged";
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenWerte.at(0), 0);
}

TEST_F(Konstante, UnlesbarerAusdruckNenntDieKonstante)
{
    auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
    k.Memo.Text = "2+(3";
    const std::string parser = termtest::FehlerVon([] { LiesTerm("2+(3"); });
    EXPECT_NE(parser, "(kein Fehler)");
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), parser + "\n\r in Konstante K1");
    k.Memo.Text = ";";
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "Term-Angabe fehlt.\n\r in Konstante K1");
}

TEST_F(Konstante, ReihenDurchlaufenJedeKombinationDieErsteAmSchnellsten)
{
    Lauffelder("0", "0.2", "0.1");
    auto& a = Erzeuge<TKonstante>(TypKonstante, "K1");
    auto& b = Erzeuge<TKonstante>(TypKonstante, "K2");
    a.Memo.Text = "1;2;3";
    b.Memo.Text = "10;20;30";
    auto& summe = testbloecke::Neu<testbloecke::TSumme>(schaltung, "O1");
    auto& r = testbloecke::Neu<TRekorder>(schaltung, "A1");
    Verbinde(a, 1, summe, 1);
    Verbinde(b, 1, summe, 2);
    Verbinde(summe, 1, r, 1);
    lauf.Starten();
    // Three values per run (Init and two steps), nine runs.
    ASSERT_EQ(r.werte.size(), 27u);
    std::vector<long double> erste;
    for (std::size_t i = 0; i < r.werte.size(); i += 3) erste.push_back(r.werte[i]);
    EXPECT_EQ(erste, (std::vector<long double>{11, 12, 13, 21, 22, 23, 31, 32, 33}));
    EXPECT_EQ(a.WertIndex, 0) << "every constant is back at its first value";
    EXPECT_EQ(b.WertIndex, 0);
    EXPECT_EQ(a.Beschriftung(), "K1 = 1");
}

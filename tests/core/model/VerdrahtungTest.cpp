#include "Testbloecke.h"

#include "base/Fehler.h"
#include "model/Verdrahtung.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace testbloecke;

namespace {

// A computing block whose check looks at itself only (as a program block's): a loop through it
// is accepted.
class TOffen : public TBauElement {
public:
    explicit TOffen(const std::string& name) : TBauElement(TypPascalFunktion, 2, 1, 10, 10, name) {}
    void Init() override {}
};

// An output block with an output (as the statistics block): it checks its inputs, but a loop
// through it is looked for only from its own wires.
class TStatistik : public TAusgabeElement {
public:
    explicit TStatistik(const std::string& name) : TAusgabeElement(TypKennwerte, 1, 1, 10, 10, name) {}
    void Clock() override {}
};

struct TWuerfel {
    std::uint64_t s;
    int Zahl(int n)
    {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((s >> 33) % static_cast<std::uint64_t>(n));
    }
};

// A circuit of random blocks, built the same for the same seed.
struct TNetz {
    TDokument dokument;
    std::vector<TBauElement*> bloecke;

    explicit TNetz(std::uint64_t saat)
    {
        TWuerfel w{saat};
        const int n = 3 + w.Zahl(8);
        for (int i = 0; i < n; ++i) {
            const std::string name = "B" + std::to_string(i);
            TSchaltung& s = dokument.Schaltung();
            switch (w.Zahl(6)) {
            case 0: bloecke.push_back(&Neu<TSpeicherblock>(s, name)); break;
            case 1: bloecke.push_back(&Neu<TOffen>(s, name)); break;
            case 2: bloecke.push_back(&Neu<TStatistik>(s, name)); break;
            case 3: bloecke.push_back(&Neu<TFunktionsblock>(s, name)); break;
            default: bloecke.push_back(&Neu<TSumme>(s, name));
            }
        }
    }
    // Which output feeds each input: "block.output" or "-", block by block.
    std::string Verdrahtung() const
    {
        std::string text;
        for (const TBauElement* b : bloecke)
            for (int i = 1; i <= b->AnzahlEingaenge; ++i) {
                const TAusgang* q = b->Eingaenge[static_cast<std::size_t>(i)]->Quelle();
                text += q ? q->Besitzer().TypLabel.Bezeichner + "." + std::to_string(q->Nummer) + " " : "- ";
            }
        return text;
    }
};

// Random wires between the blocks of a network of the same seed (self-wires included).
std::vector<TVerbindung> Draehte(TNetz& netz, std::uint64_t saat)
{
    TWuerfel w{saat * 7919};
    std::vector<TVerbindung> draehte;
    const int n = static_cast<int>(netz.bloecke.size());
    const int anzahl = 2 + w.Zahl(2 * n);
    for (int k = 0; k < anzahl; ++k) {
        TBauElement& nach = *netz.bloecke[static_cast<std::size_t>(w.Zahl(n))];
        TBauElement& von = *netz.bloecke[static_cast<std::size_t>(w.Zahl(n))];
        draehte.push_back({&nach, 1 + w.Zahl(nach.AnzahlEingaenge), von.Ausgaenge[1].get()});
    }
    return draehte;
}

std::string Fehlertext(const std::function<void()>& f)
{
    try {
        f();
    } catch (const EFehler& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(VieleDraehte, AufEinmalWieDrahtFuerDraht)
{
    // Many wires at once make what Verbinden makes one by one: the same wires, the same refusal.
    int ohneSuche = 0, mitSuche = 0, abgewiesen = 0;
    for (std::uint64_t saat = 1; saat <= 400; ++saat) {
        TNetz einzeln(saat), aufEinmal(saat);
        const std::vector<TVerbindung> a = Draehte(einzeln, saat), b = Draehte(aufEinmal, saat);
        const std::string fehlerEinzeln = Fehlertext([&] {
            for (const TVerbindung& v : a) v.nach->Verbinden(v.eingang, v.von);
        });
        (SchleifeOhneZustandMoeglich(aufEinmal.dokument.Schaltung(), b) ? mitSuche : ohneSuche)++;
        const std::string fehlerAufEinmal = Fehlertext([&] { aufEinmal.dokument.Schaltung().Verdrahten(b); });
        EXPECT_EQ(fehlerAufEinmal, fehlerEinzeln) << "network " << saat;
        EXPECT_EQ(aufEinmal.Verdrahtung(), einzeln.Verdrahtung()) << "network " << saat;
        EXPECT_FALSE(aufEinmal.dokument.Schaltung().VerdrahtungGeprueft());
        if (!fehlerEinzeln.empty()) ++abgewiesen;
    }
    // Both ways of wiring are taken, and some wires are refused.
    EXPECT_GT(ohneSuche, 50);
    EXPECT_GT(mitSuche, 50);
    EXPECT_GT(abgewiesen, 20);
}

TEST(VieleDraehte, SchleifenDurchZustandsbloeckeSindKeine)
{
    TDokument dokument;
    TSchaltung& s = dokument.Schaltung();
    auto& a = Neu<TSumme>(s, "O1");
    auto& b = Neu<TSumme>(s, "O2");
    auto& speicher = Neu<TSpeicherblock>(s, "S1");
    const std::vector<TVerbindung> durchSpeicher{{&b, 1, a.Ausgaenge[1].get()},
                                                 {&speicher, 1, b.Ausgaenge[1].get()},
                                                 {&a, 1, speicher.Ausgaenge[1].get()}};
    EXPECT_FALSE(SchleifeOhneZustandMoeglich(s, durchSpeicher));
    s.Verdrahten(durchSpeicher);
    EXPECT_EQ(a.Quellblock(1), &speicher);
    // With the circuit's wires a direct way back from O2 to O1 closes a loop.
    const std::vector<TVerbindung> zurueck{{&a, 2, b.Ausgaenge[1].get()}};
    EXPECT_TRUE(SchleifeOhneZustandMoeglich(s, zurueck));
    EXPECT_EQ(Fehlertext([&] { s.Verdrahten(zurueck); }), "Element O1 setzt sich selbst voraus");
    EXPECT_EQ(a.Quellblock(2), nullptr);
}

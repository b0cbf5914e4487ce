#include "Testbloecke.h"

#include "base/Fehler.h"

#include <gtest/gtest.h>

#include <utility>

using namespace testbloecke;

namespace {

class Lauf : public MitSchaltung {
protected:
    std::string StartFehler()
    {
        return FehlerVon([this] { lauf.Starten(); });
    }
    int Anzahl(const std::string& eintrag) const
    {
        return static_cast<int>(std::count(Protokoll().begin(), Protokoll().end(), eintrag));
    }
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
    EXPECT_EQ(lauf_.AnzahlSchritte, 10000);
    ASSERT_EQ(r.werte.size(), 10001u);
    EXPECT_EQ(r.werte.front(), 0);
    EXPECT_EQ(ZahlAlsText(r.werte.back()), "10");
    EXPECT_EQ(r.werte[5000], 5000 * lauf_.deltaT) << "time by multiplication, not by summing";
    EXPECT_EQ(fenster.nachrichten, 100) << "messages every 100 steps";
    EXPECT_EQ(fenster.fortschritt.back(), 0) << "the end resets the progress bar";
    EXPECT_TRUE(lauf_.StartInit);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1);
}

namespace {

// A serial sensor block: its reading time is subtracted from the real-time pause.
class TSensorblock : public TSynchronElement {
public:
    TSensorblock() : TSynchronElement(TypCommElement, 0, 1, 0, 0, "C1") {}
    int Zeitbedarf() const override { return 30; }
};

// Fails at a chosen step.
class TFehlerblock : public TSynchronElement {
public:
    explicit TFehlerblock(int schritt) : TSynchronElement(TypRandom, 0, 1, 0, 0, "R1"), schritt_(schritt) {}
    void down() override
    {
        if (Laufzustand().SchrittNr == schritt_) throw EFehler("Messwert fehlt");
        SetA(Laufzustand().SchrittNr);
    }

private:
    int schritt_;
};

} // namespace

TEST_F(Lauf, EndeVorAnfangGibtKeineSchritteAberInitUndEnde)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(z, 1, r, 1);
    fenster.tAnfang.text = "5";
    fenster.tEnde.text = "1";
    lauf.Starten();
    EXPECT_EQ(lauf_.AnzahlSchritte, 0);
    EXPECT_EQ(r.werte, std::vector<long double>{5}) << "initialised at tAnfang, never stepped";
    EXPECT_EQ(Anzahl("A1.Init"), 1);
    EXPECT_EQ(Anzahl("A1.Clock"), 0);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1);
    EXPECT_EQ(fenster.portsGeschlossen, 1);
    EXPECT_EQ(fenster.bilderGespeichert, 1);
}

TEST_F(Lauf, DeltaTNullEndetNachDerInitialisierung)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(z, 1, r, 1);
    fenster.deltaT.text = "0";
    lauf.Starten();
    EXPECT_EQ(Anzahl("A1.Init"), 1);
    EXPECT_EQ(Anzahl("A1.Clock"), 0);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1);
}

TEST_F(Lauf, DezimalkommaInDeltaT)
{
    Neu<TWert>(schaltung, "K1", "1");
    fenster.deltaT.text = "0,001";
    EXPECT_EQ(StartFehler(), "deltaT :Dezimaltrennzeichen ist \".\"");
    EXPECT_EQ(fenster.deltaT.fokus, 1) << "the field has the focus";
    EXPECT_EQ(Anzahl("K1.Init"), 0) << "the run did not start";
    EXPECT_EQ(Anzahl("K1.Beenden"), 1) << "the end step still ran";
    EXPECT_TRUE(lauf_.StartInit);
    EXPECT_FALSE(lauf.Aktiv());
    EXPECT_EQ(fenster.fortschritt.back(), 0);
}

TEST_F(Lauf, OffenerEingangVorEinerAnzeige)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    auto& a = Neu<TRekorder>(schaltung, "A1");
    Verbinde(k, 1, o, 1);
    Verbinde(o, 1, a, 1);
    EXPECT_EQ(StartFehler(), "Eingang 2 von Operator O1 offen");
    EXPECT_EQ(fenster.fortschritt.back(), 0);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1);
}

TEST_F(Lauf, FehlerImSchrittEndetDenLaufUndBleibtStehen)
{
    auto& f = Neu<TFehlerblock>(schaltung, 3);
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(f, 1, r, 1);
    EXPECT_EQ(StartFehler(), "Messwert fehlt");
    EXPECT_EQ(lauf_.SchrittNr, 3);
    EXPECT_EQ(f.A[1], 2) << "the blocks keep the state of the failing step";
    EXPECT_EQ(r.werte.size(), 3u);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1);
    EXPECT_EQ(fenster.fortschritt.back(), 0);
    EXPECT_TRUE(lauf_.StartInit);
}

TEST_F(Lauf, FortschrittJedenSchritt)
{
    Neu<TZeitblock>(schaltung, "Z1");
    fenster.deltaT.text = "1";
    fenster.tEnde.text = "3";
    lauf.Starten();
    EXPECT_EQ(fenster.fortschritt, (std::vector<int>{0, 33, 67, 100, 0}));
    fenster.fortschritt.clear();
    fenster.tEnde.text = "8";
    lauf.Starten();
    // 12.5, 37.5, 62.5, 87.5 round to even
    EXPECT_EQ(fenster.fortschritt, (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88, 100, 0}));
    EXPECT_EQ(fenster.pascalGeloescht, 2);
}

TEST_F(Lauf, FortschrittWoErSichAendert)
{
    // After step i the bar shows round(i * 100 / n), ties to even; it is set exactly at the steps
    // where that differs from the step before (and at the start and the end, to 0).
    Neu<TZeitblock>(schaltung, "Z1");
    fenster.deltaT.text = "1";
    for (const int n : {1, 7, 99, 100, 101, 200, 333, 1000, 1001, 4096}) {
        SCOPED_TRACE(n);
        fenster.tEnde.text = std::to_string(n);
        fenster.fortschritt.clear();
        fenster.fortschrittBeiSchritt.clear();
        lauf.Starten();
        // The first 0 comes before the initialisation, at the old run's step number.
        std::vector<int> werte{0}, schritte{fenster.fortschrittBeiSchritt.empty() ? -1 : fenster.fortschrittBeiSchritt[0]};
        for (long long i = 1, vorher = -1; i <= n; ++i) {
            const long long q = i * 100 / n, r = i * 100 % n;
            const long long p = q + ((2 * r > n || (2 * r == n && q % 2 == 1)) ? 1 : 0);
            if (p == vorher) continue;
            werte.push_back(static_cast<int>(p));
            schritte.push_back(static_cast<int>(i));
            vorher = p;
        }
        werte.push_back(0);
        schritte.push_back(n);
        EXPECT_EQ(fenster.fortschritt, werte);
        EXPECT_EQ(fenster.fortschrittBeiSchritt, schritte);
    }
}

TEST_F(Lauf, SerieZweiMalDreiKonstanten)
{
    auto& k1 = Neu<TWert>(schaltung, "K1", "1;2");
    auto& k2 = Neu<TWert>(schaltung, "K2", "10;20;30");
    auto& o = Neu<TSumme>(schaltung, "O1");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(k1, 1, o, 1);
    Verbinde(k2, 1, o, 2);
    Verbinde(o, 1, r, 1);
    fenster.deltaT.text = "1";
    fenster.tEnde.text = "2";
    lauf.Starten();
    EXPECT_EQ(Anzahl("A1.Init"), 6);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1) << "a series is one run for the user";
    // three values per run (init + two steps); the first constant changes fastest
    ASSERT_EQ(r.werte.size(), 18u);
    std::vector<long double> ersteWerte;
    for (std::size_t i = 0; i < r.werte.size(); i += 3) ersteWerte.push_back(r.werte[i]);
    EXPECT_EQ(ersteWerte, (std::vector<long double>{11, 12, 21, 22, 31, 32}));
    EXPECT_EQ(fenster.grafikenGeloescht, 1) << "pictures are cleared only at the start of the series";
}

TEST_F(Lauf, AbbrechenWaehrendDesLaufs)
{
    Neu<TZeitblock>(schaltung, "Z1");
    Neu<TWert>(schaltung, "K1", "1;2");
    fenster.skript = [&] { lauf.Abbrechen(); }; // the user presses Abbrechen at the first chance
    lauf.Starten();
    EXPECT_EQ(lauf_.SchrittNr, 100) << "messages are processed after step 100";
    EXPECT_EQ(Anzahl("K1.Init"), 1) << "Abbrechen ends the whole series";
    EXPECT_EQ(Anzahl("K1.Beenden"), 1);
    ASSERT_GE(fenster.fortschritt.size(), 3u);
    EXPECT_EQ(fenster.fortschritt[fenster.fortschritt.size() - 3], 0) << "Abbrechen resets the progress bar";
    EXPECT_EQ(fenster.fortschritt.back(), 0);
    EXPECT_TRUE(lauf_.Abbruch);
    // The next start clears the flag.
    fenster.skript = nullptr;
    fenster.tEnde.text = "0.01";
    lauf.Starten();
    EXPECT_EQ(lauf_.SchrittNr, 10);
}

TEST_F(Lauf, EinzelschrittMitF7)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(z, 1, r, 1);
    fenster.tEnde.text = "0.005";
    fenster.debug = true;
    fenster.debugAb.text = "0";
    std::vector<int> schrittBeiWarten;
    std::vector<std::string> titelBeiWarten;
    fenster.skript = [&] {
        schrittBeiWarten.push_back(lauf_.SchrittNr);
        titelBeiWarten.push_back(z.TypLabel.Beschriftung);
        lauf.SchrittTaste(); // F7
    };
    lauf.Starten();
    EXPECT_EQ(schrittBeiWarten, (std::vector<int>{1, 2, 3, 4, 5})) << "one step per F7, the first pause after step 1";
    EXPECT_EQ(titelBeiWarten.front(), "Z1=0.0010");
    EXPECT_EQ(fenster.abwarten, 5);
    EXPECT_FALSE(lauf_.Schritt) << "F7 is consumed by the wait";
}

TEST_F(Lauf, EinzelschrittAbEinerModellzeit)
{
    Neu<TZeitblock>(schaltung, "Z1");
    fenster.tEnde.text = "0.006";
    fenster.debug = true;
    fenster.debugAb.text = "0.004";
    std::vector<int> schrittBeiWarten;
    fenster.skript = [&] {
        schrittBeiWarten.push_back(lauf_.SchrittNr);
        lauf.SchrittTaste();
    };
    lauf.Starten();
    // waits once 0.004 <= (i + 1) * deltaT, that is from step 3 on
    EXPECT_EQ(schrittBeiWarten, (std::vector<int>{3, 4, 5, 6}));
}

TEST_F(Lauf, AbbrechenImEinzelschritt)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(z, 1, r, 1);
    fenster.debug = true;
    int gewartet = 0;
    fenster.skript = [&] {
        if (++gewartet == 3) lauf.Abbrechen();
        else if (gewartet < 3) lauf.SchrittTaste();
    };
    lauf.Starten();
    EXPECT_EQ(lauf_.SchrittNr, 3);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1);
    EXPECT_EQ(fenster.fortschritt.back(), 0);
    EXPECT_FALSE(lauf.Aktiv());
}

TEST_F(Lauf, UngueltigerDebugAbEintragEndetDenLauf)
{
    Neu<TZeitblock>(schaltung, "Z1");
    fenster.debug = true;
    fenster.debugAb.text = "1,5";
    EXPECT_EQ(StartFehler(), "'1,5' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(lauf_.SchrittNr, 1);
    EXPECT_EQ(Anzahl("Z1.Init"), 1);
}

TEST_F(Lauf, EchtzeitAlle40msJedenViertenSchritt)
{
    Neu<TZeitblock>(schaltung, "Z1");
    fenster.sekunden = true;
    fenster.deltaT.text = "0.01";
    fenster.tEnde.text = "0.2";
    lauf.Starten();
    EXPECT_EQ(fenster.schlaf, (std::vector<int>{40, 40, 40, 40, 40}));
    EXPECT_EQ(fenster.schlafBeiSchritt, (std::vector<int>{4, 8, 12, 16, 20}));
    EXPECT_EQ(fenster.nachrichten, 5) << "messages after every pause";
    EXPECT_EQ(fenster.uhr, 200) << "one time unit takes one second of the fake clock";
}

TEST_F(Lauf, EchtzeitJedenSchrittAbzueglichZeitverbrauch)
{
    Neu<TSensorblock>(schaltung);
    fenster.sekunden = true;
    fenster.deltaT.text = "0.1";
    fenster.tEnde.text = "0.5";
    lauf.Starten();
    EXPECT_EQ(fenster.schlaf, (std::vector<int>{70, 70, 70, 70, 70})) << "100 ms less the sensor's 30 ms";
    EXPECT_EQ(lauf_.Zeitverbrauch, 0) << "reset at the end";

    // backwards in time (negative deltaT): paced by the magnitude, no division by zero
    fenster.schlaf.clear();
    fenster.deltaT.text = "-0.1";
    fenster.tAnfang.text = "0.3";
    fenster.tEnde.text = "0";
    lauf.Starten();
    EXPECT_EQ(fenster.schlaf, (std::vector<int>{70, 70, 70}));
}

TEST_F(Lauf, OhneSekundenKeinePause)
{
    Neu<TZeitblock>(schaltung, "Z1");
    fenster.deltaT.text = "0.1";
    lauf.Starten();
    EXPECT_TRUE(fenster.schlaf.empty());
}

TEST_F(Lauf, StartWaehrendEinesLaufsWirdIgnoriert)
{
    Neu<TZeitblock>(schaltung, "Z1");
    fenster.tEnde.text = "0.3";
    bool aktivGesehen = false;
    fenster.skript = [&] {
        aktivGesehen = lauf.Aktiv();
        lauf.Starten(); // the user presses Start again while messages are processed
    };
    lauf.Starten();
    EXPECT_TRUE(aktivGesehen);
    EXPECT_EQ(Anzahl("Z1.Init"), 1);
    EXPECT_EQ(lauf_.SchrittNr, 300);
    EXPECT_FALSE(lauf.Aktiv());
}

TEST_F(Lauf, AbbauWartetBisDerLaufAbgewickeltIst)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(z, 1, r, 1);
    fenster.tEnde.text = "0.3";
    bool geschlossen = false, sofortZu = true;
    int anzahlImLauf = -1;
    fenster.skript = [&] {
        if (fenster.nachrichten != 1) return;
        // Closing the main window: abort, and tear down only after the loop has unwound.
        sofortZu = lauf.SchliessenAnfordern([&] {
            schaltung.AllesLoeschen();
            geschlossen = true;
        });
        schaltung.Entfernen(&z); // deleting a block from the block menu
        anzahlImLauf = schaltung.Anzahl();
    };
    lauf.Starten();
    EXPECT_FALSE(sofortZu);
    EXPECT_EQ(lauf_.SchrittNr, 100) << "the close request ended the loop";
    EXPECT_EQ(anzahlImLauf, 2) << "nothing deleted inside the loop";
    EXPECT_TRUE(geschlossen);
    EXPECT_EQ(schaltung.Anzahl(), 0);
    EXPECT_EQ(Anzahl("A1.Beenden"), 1) << "the end step ran on the intact model";
    bool sofort = false;
    lauf.NachLauf([&] { sofort = true; });
    EXPECT_TRUE(sofort) << "idle: runs at once";
    EXPECT_TRUE(lauf.SchliessenAnfordern([] { ADD_FAILURE() << "idle: the caller closes at once"; }));
}

TEST_F(Lauf, DebugKlickZeigtAnfangswerte)
{
    auto& k = Neu<TWert>(schaltung, "K1", "2");
    fenster.debug = true;
    lauf.DebugGeklickt();
    EXPECT_EQ(k.TypLabel.Beschriftung, "K1=2.0000");
    fenster.debug = false;
    lauf.DebugGeklickt();
    EXPECT_EQ(k.TypLabel.Beschriftung, "Konstante K1");
    EXPECT_EQ(Anzahl("K1.Init"), 2);

    // inside a run only the titles change
    fenster.tEnde.text = "0.1";
    fenster.skript = [&] {
        fenster.debug = true;
        lauf.DebugGeklickt();
        fenster.debug = false;
    };
    lauf.Starten();
    EXPECT_EQ(Anzahl("K1.Init"), 3);
    EXPECT_EQ(lauf_.SchrittNr, 100);
}

TEST_F(Lauf, EinzelschrittNebenEinemUnbenutztenHalbVerdrahtetenOperator)
{
    // A half-wired operator whose output feeds nothing does not stop single-stepping.
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& r = Neu<TRekorder>(schaltung, "A1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    Verbinde(z, 1, r, 1);
    Verbinde(z, 1, o, 1);
    fenster.tEnde.text = "0.003";
    fenster.debug = true;
    fenster.skript = [&] { lauf.SchrittTaste(); };
    EXPECT_EQ(StartFehler(), "(kein Fehler)");
    EXPECT_EQ(lauf_.SchrittNr, 3);
    EXPECT_EQ(z.TypLabel.Beschriftung, "Z1=0.0030");
    EXPECT_EQ(o.TypLabel.Beschriftung, "Operator O1");
    EXPECT_NO_THROW(lauf.DebugGeklickt());
}

TEST_F(Lauf, LoeschwunschVorEinemModellwechselTrifftKeinenNeuenBlock)
{
    // During a run the user opens another model (deferred: tear down, then read) and deletes a
    // block of the old one (deferred too). The old block is gone when the deletion comes due; a
    // block of the new model may occupy its memory and must survive.
    auto* alt = &Neu<TWert>(schaltung, "K1", "1");
    fenster.tEnde.text = "0.1";
    TWert* neu = nullptr;
    bool einmal = false;
    fenster.skript = [&] {
        if (std::exchange(einmal, true)) return;
        lauf.NachLauf([&] {
            schaltung.AllesLoeschen();
            neu = &Neu<TWert>(schaltung, "K1", "2");
        });
        schaltung.Entfernen(alt);
    };
    lauf.Starten();
    ASSERT_NE(neu, nullptr);
    ASSERT_EQ(schaltung.Anzahl(), 1) << (neu == alt ? "the new block reused the old address" : "");
    EXPECT_EQ(&schaltung.Element(0), neu);
}

namespace {

// Processes window messages while it initialises, as a long Pascal program or a sensor does.
class TLangsamerBlock : public TBauElement {
public:
    explicit TLangsamerBlock(TLaufUmgebung& fenster) : TBauElement(TypPascalFunktion, 0, 1, 0, 0, "P1"), fenster_(fenster) {}
    void Init() override
    {
        TBauElement::Init();
        fenster_.NachrichtenVerarbeiten();
    }

private:
    TLaufUmgebung& fenster_;
};

} // namespace

TEST_F(Lauf, DebugKlickHaeltDieSchaltungWieEinLauf)
{
    Neu<TLangsamerBlock>(schaltung, fenster);
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    Neu<TWert>(schaltung, "K2", "2");
    bool aktivGesehen = false, einmal = false;
    fenster.skript = [&] {
        if (std::exchange(einmal, true)) return;
        aktivGesehen = lauf.Aktiv();
        lauf.Starten();          // ignored
        schaltung.Entfernen(&k); // waits until the blocks are initialised and shown
    };
    fenster.debug = true;
    lauf.DebugGeklickt();
    EXPECT_TRUE(aktivGesehen);
    EXPECT_EQ(Anzahl("K1.Init"), 1) << "no run started inside";
    EXPECT_EQ(schaltung.Anzahl(), 2);
    EXPECT_EQ(schaltung.Suchen("K1"), nullptr);
    EXPECT_EQ(schaltung.Suchen("K2")->TypLabel.Beschriftung, "K2=2.0000");
    EXPECT_FALSE(lauf.Aktiv());
}

TEST_F(Lauf, FehlerBeimAbschlussLaesstDenLaufNichtAktiv)
{
    struct TKaputtesFenster : TFakeFenster {
        using TFakeFenster::TFakeFenster;
        void FortschrittSetzen(int) override { throw EFehler("Fortschrittsanzeige kaputt"); }
    } f{dokument};
    TSimulationslauf l(schaltung, f);
    bool geschlossen = false;
    EXPECT_THROW(l.Starten(), EFehler);
    EXPECT_FALSE(l.Aktiv());
    EXPECT_FALSE(schaltung.LaufAktiv());
    EXPECT_TRUE(l.SchliessenAnfordern([&] { geschlossen = true; })) << "the window may close";
    EXPECT_FALSE(geschlossen);
}

TEST_F(Lauf, BlockHinzugefuegtWaehrendEinBlockRechnetKommtMitDemNaechstenStart)
{
    // A state block that processes window messages inside its latch (like a long Pascal program);
    // meanwhile the user adds blocks: displays, enough that the block list has to grow its storage,
    // and a constant with two values.
    class TNachrichtenblock : public TSpeicherblock {
    public:
        TNachrichtenblock(TSchaltung& s, std::vector<TRekorder*>& neue) : TSpeicherblock("S1"), s_(s), neue_(neue) {}
        void up() override
        {
            TSpeicherblock::up();
            if (Laufzustand().SchrittNr != 2 || !neue_.empty()) return;
            for (int i = 0; i < 64; ++i) {
                neue_.push_back(&Neu<TRekorder>(s_, s_.NeuerBezeichner(TypAnzeige)));
                Verbinde(*this, 1, *neue_.back(), 1);
            }
            Neu<TWert>(s_, "K2", "5;6");
        }
        TSchaltung& s_;
        std::vector<TRekorder*>& neue_;
    };
    std::vector<TRekorder*> neue;
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& s = Neu<TNachrichtenblock>(schaltung, schaltung, neue);
    Verbinde(z, 1, s, 1);
    auto& r = Neu<TRekorder>(schaltung, "A1");
    Verbinde(s, 1, r, 1);
    Neu<TWert>(schaltung, "K1", "1;2"); // a series: the second run initialises again
    fenster.tEnde.text = "0.005";
    lauf.Starten();

    // The blocks present from the start were stepped exactly once per step, in both runs.
    EXPECT_EQ(Anzahl("Z1.down"), 10);
    EXPECT_EQ(Anzahl("S1.down"), 10);
    EXPECT_EQ(Anzahl("A1.Clock"), 10);
    ASSERT_EQ(neue.size(), 64u);
    EXPECT_EQ(schaltung.Anzahl(), 4 + 64 + 1);
    // The added blocks had no fresh start in this run: not initialised, not stepped, not counted
    // by the series; the end step reaches every block.
    const std::string erster = neue.front()->TypLabel.Bezeichner;
    EXPECT_EQ(Anzahl(erster + ".Init"), 0);
    EXPECT_EQ(Anzahl(erster + ".Clock"), 0);
    EXPECT_EQ(Anzahl("K2.Init"), 0);
    EXPECT_EQ(Anzahl("K1.Init"), 2);
    EXPECT_EQ(Anzahl(erster + ".Beenden"), 1);

    // The next start takes them in: 2 x 2 runs of 5 steps.
    Protokoll().clear();
    lauf.Starten();
    EXPECT_EQ(Anzahl("K1.Init"), 4);
    EXPECT_EQ(Anzahl("K2.Init"), 4);
    EXPECT_EQ(Anzahl(erster + ".Init"), 4);
    EXPECT_EQ(Anzahl(erster + ".Clock"), 20);
    const auto& p = Protokoll();
    EXPECT_LT(std::find(p.begin(), p.end(), erster + ".Init") - p.begin(),
              std::find(p.begin(), p.end(), erster + ".Clock") - p.begin());
}

TEST_F(Lauf, DebugAusRestauriertDieTitelAuchWennDieInitialisierungScheitert)
{
    auto& k = Neu<TWert>(schaltung, "K1", "2");
    fenster.debug = true;
    lauf.DebugGeklickt();
    ASSERT_EQ(k.TypLabel.Beschriftung, "K1=2.0000");
    fenster.deltaT.text = "0,001";
    fenster.debug = false;
    EXPECT_THROW(lauf.DebugGeklickt(), EFehler);
    EXPECT_EQ(k.TypLabel.Beschriftung, "Konstante K1");
    EXPECT_EQ(k.TypLabel.Farbe, FarbeBlau);
    // Checking the box with the bad field shows nothing new.
    fenster.debug = true;
    EXPECT_THROW(lauf.DebugGeklickt(), EFehler);
    EXPECT_EQ(k.TypLabel.Beschriftung, "Konstante K1");
}

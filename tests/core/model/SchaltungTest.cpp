#include "Testbloecke.h"

#include "model/befehle/Umbenennen.h"

#include "model/Eigenschaften.h"
#include "base/Fehler.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace testbloecke;

namespace {

class Schaltung : public MitSchaltung {
protected:
    static bool Enthaelt(const std::vector<std::string>& liste, const std::string& s)
    {
        return std::find(liste.begin(), liste.end(), s) != liste.end();
    }
};

// A block that fails in Beenden, to show that the others still get theirs.
class TStoerer : public TBauElement {
public:
    TStoerer() : TBauElement(TypRandom, 0, 1, 0, 0, "R1") {}
    void Init() override {}
    void Beenden() override { throw EFehler("Port klemmt"); }
};

} // namespace

TEST_F(Schaltung, NamenUndKonstantenlisten)
{
    auto& k1 = Neu<TWert>(schaltung, "K1", "1");
    Neu<TSumme>(schaltung, "O1");
    auto& k2 = Neu<TWert>(schaltung, "K2", "2");
    EXPECT_EQ(schaltung.Namen, (std::vector<std::string>{"K1", "O1", "K2"}));
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenNamen(), (std::vector<std::string>{"K1", "K2"}));
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenWerte.size(), 2u);
    EXPECT_EQ(schaltung.Konstanten, (std::vector<TBauElement*>{&k1, &k2}));
    EXPECT_EQ(k1.Schaltung, &schaltung);

    schaltung.Entfernen(&k1);
    EXPECT_EQ(schaltung.Namen, (std::vector<std::string>{"O1", "K2"}));
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenNamen(), (std::vector<std::string>{"K2"}));
    EXPECT_EQ(schaltung.Konstanten, (std::vector<TBauElement*>{&k2}));
    TSumme fremd("X9");
    schaltung.Entfernen(&fremd); // not in the circuit: nothing happens
    EXPECT_EQ(schaltung.Anzahl(), 2);
}

TEST_F(Schaltung, BezeichnerGeneratorTeiltBuchstabenUndVergibtFreieWiederNeu)
{
    EXPECT_EQ(schaltung.NeuerBezeichner(TypZeit), "Z1");
    auto& z1 = Neu<TZeitblock>(schaltung, schaltung.NeuerBezeichner(TypZeit));
    EXPECT_EQ(schaltung.NeuerBezeichner(TypZeitGraph), "Z2") << "time and time graph share the letter Z";
    Neu<TRekorder>(schaltung, schaltung.NeuerBezeichner(TypZeitGraph), TypZeitGraph);
    Neu<TZeitblock>(schaltung, schaltung.NeuerBezeichner(TypZeit));
    EXPECT_EQ(schaltung.Namen, (std::vector<std::string>{"Z1", "Z2", "Z3"}));
    schaltung.Entfernen(&z1);
    EXPECT_EQ(schaltung.NeuerBezeichner(TypZeit), "Z1") << "a removed block's identifier is free again";
    EXPECT_EQ(schaltung.NeuerBezeichner(TypKonstante), "K1");
}

TEST_F(Schaltung, EntfernenOeffnetDieEingaengeDieDerBlockSpeiste)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    Verbinde(k, 1, o, 1);
    Verbinde(k, 1, s, 2);
    Verbinde(o, 1, s, 1);
    schaltung.Entfernen(&k);
    EXPECT_TRUE(o.Eingaenge[1]->Offen());
    EXPECT_TRUE(s.Eingaenge[2]->Offen());
    EXPECT_FALSE(s.Eingaenge[1]->Offen());
    schaltung.Entfernen(&s); // its own input goes with it, and O1's output is no longer used
    EXPECT_FALSE(o.AusgangBenutzt[1]);
}

TEST_F(Schaltung, InitialisierenInGruppen)
{
    // Circuit order deliberately mixed: output, store, operator, constant, time.
    auto& a = Neu<TRekorder>(schaltung, "A1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    auto& k = Neu<TWert>(schaltung, "K1", "3");
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    Verbinde(k, 1, o, 1);
    Verbinde(z, 1, o, 2);
    Verbinde(o, 1, s, 1);
    Verbinde(s, 1, a, 1);
    fenster.deltaT.text = "0.5";
    fenster.tAnfang.text = "2";
    fenster.tEnde.text = "4";
    schaltung.Initialisieren();
    EXPECT_EQ(Protokoll(), (std::vector<std::string>{"K1.Init", "O1.Init", "S1.Init", "Z1.Init", "A1.Init"}));
    EXPECT_EQ(lauf_.deltaT, 0.5L);
    EXPECT_EQ(lauf_.tAnfang, 2);
    EXPECT_EQ(lauf_.tEnde, 4);
    EXPECT_EQ(lauf_.SchrittNr, 0);
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenWerte, std::vector<long double>{3});
    EXPECT_EQ(fenster.grafikenGeloescht, 1);
    EXPECT_EQ(fenster.felderGezeichnet, 1);
    EXPECT_EQ(fenster.portsGeoeffnet, 1);
    // The store initialised before the time block: it read the operator on the old time value 0.
    EXPECT_EQ(a.werte, std::vector<long double>{0});

    // A continuation of a series does not read the fields nor clear pictures.
    lauf_.StartInit = false;
    fenster.deltaT.text = "kaputt";
    EXPECT_NO_THROW(schaltung.Initialisieren());
    EXPECT_EQ(fenster.grafikenGeloescht, 1);
    EXPECT_EQ(fenster.portsGeoeffnet, 1);
}

TEST_F(Schaltung, LeeresModell)
{
    EXPECT_NO_THROW(schaltung.Initialisieren());
    EXPECT_NO_THROW(schaltung.Takt());
    EXPECT_EQ(lauf_.SchrittNr, 1);
    EXPECT_FALSE(schaltung.NaechsterLauf(true));
    EXPECT_NO_THROW(schaltung.Abschliessen());
}

TEST_F(Schaltung, TaktReihenfolge)
{
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    auto& a = Neu<TRekorder>(schaltung, "A1");
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    Verbinde(z, 1, s, 1);
    Verbinde(s, 1, a, 1);
    schaltung.Initialisieren();
    Protokoll().clear();
    schaltung.Takt();
    EXPECT_EQ(Protokoll(), (std::vector<std::string>{"S1.up", "Z1.up", "Z1.down", "S1.down", "A1.Clock"}));
}

TEST_F(Schaltung, SpeicherHaeltDieZeitDesVorigenSchritts)
{
    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    auto& s = Neu<TSpeicherblock>(schaltung, "S1");
    Verbinde(z, 1, s, 1);
    fenster.deltaT.text = "0.1";
    schaltung.Initialisieren();
    for (int k = 1; k <= 5; ++k) {
        schaltung.Takt();
        EXPECT_EQ(z.A[1], k * lauf_.deltaT);
        EXPECT_EQ(s.A[1], (k - 1) * lauf_.deltaT) << "after step " << k;
    }
}

TEST_F(Schaltung, WertreihenAlsZaehlwerk)
{
    auto& k1 = Neu<TWert>(schaltung, "K1", "1;2");
    auto& k2 = Neu<TWert>(schaltung, "K2", "10;20;30");
    schaltung.Initialisieren();
    std::vector<std::pair<long double, long double>> laeufe{{k1.A[1], k2.A[1]}};
    lauf_.StartInit = false;
    while (schaltung.NaechsterLauf(false)) {
        schaltung.Initialisieren();
        laeufe.emplace_back(k1.A[1], k2.A[1]);
    }
    const std::vector<std::pair<long double, long double>> erwartet{{1, 10}, {2, 10}, {1, 20}, {2, 20}, {1, 30}, {2, 30}};
    EXPECT_EQ(laeufe, erwartet);
    EXPECT_EQ(k1.index, 0);
    EXPECT_EQ(k2.index, 0) << "all constants are back at their first value";
}

TEST_F(Schaltung, BeschriftungDerKurvenMitMehrwertigenKonstanten)
{
    struct TGraph : TRekorder, TKurvenbeschriftung {
        TGraph() : TRekorder("Z1", TypZeitGraph) {}
        void KurveBeschriften(const std::vector<std::string>& b) override { beschriftungen.push_back(b); }
        std::vector<std::vector<std::string>> beschriftungen;
    };
    Neu<TWert>(schaltung, "K1", "1;2");
    auto& k2 = Neu<TWert>(schaltung, "K2", "7");
    auto& g = Neu<TGraph>(schaltung);
    Verbinde(k2, 1, g, 1);
    schaltung.Initialisieren();
    schaltung.NaechsterLauf(false);
    EXPECT_TRUE(g.beschriftungen.empty());
    schaltung.NaechsterLauf(true);
    ASSERT_EQ(g.beschriftungen.size(), 1u);
    EXPECT_EQ(g.beschriftungen[0], std::vector<std::string>{"K1 = 2"}) << "labelled before advancing, single values left out";
}

TEST_F(Schaltung, TabsFolgenDenBlocktypen)
{
    auto* zeit = schaltung.Tab("Zeit-Grafik");
    ASSERT_NE(zeit, nullptr);
    EXPECT_FALSE(zeit->Sichtbar);
    auto& g = Neu<TRekorder>(schaltung, "Z1", TypZeitGraph);
    EXPECT_TRUE(zeit->Sichtbar);
    EXPECT_FALSE(schaltung.Tab("Tabelle")->Sichtbar);
    schaltung.Entfernen(&g);
    EXPECT_FALSE(zeit->Sichtbar);

    auto& p = Neu<TRekorder>(schaltung, "P1", TypPascalFunktion);
    EXPECT_TRUE(schaltung.Tab("Pascal-Ausgabe")->Sichtbar);
    schaltung.Tab("Pascal-Ausgabe")->AnsichtGeprueft = true; // the user decides now
    schaltung.Entfernen(&p);
    EXPECT_TRUE(schaltung.Tab("Pascal-Ausgabe")->Sichtbar);
    EXPECT_GT(fenster.tabs, 0);
}

TEST_F(Schaltung, TabsFolgenGesammeltenBloeckenEinmal)
{
    const int vorher = fenster.tabs;
    {
        const TSchaltung::TSammeln aussen(schaltung);
        {
            const TSchaltung::TSammeln innen(schaltung);
            for (int i = 1; i <= 5; ++i) Neu<TRekorder>(schaltung, "Z" + std::to_string(i), TypZeitGraph);
            schaltung.Entfernen(&schaltung.Element(0));
        }
        EXPECT_EQ(fenster.tabs, vorher) << "the outer one still collects";
        EXPECT_FALSE(schaltung.Tab("Zeit-Grafik")->Sichtbar);
    }
    EXPECT_EQ(fenster.tabs, vorher + 1);
    EXPECT_TRUE(schaltung.Tab("Zeit-Grafik")->Sichtbar);
    {
        const TSchaltung::TSammeln nichts(schaltung);
    }
    EXPECT_EQ(fenster.tabs, vorher + 1) << "nothing came or went";
}

TEST_F(Schaltung, AllesLoeschen)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& t = Neu<TRekorder>(schaltung, "T1", TypTabelle);
    Verbinde(k, 1, t, 1);
    schaltung.Tab("Tabelle")->AnsichtGeprueft = true;
    schaltung.AllesLoeschen();
    EXPECT_EQ(schaltung.Anzahl(), 0);
    EXPECT_TRUE(schaltung.Namen.empty());
    EXPECT_TRUE(schaltung.Konstanten.empty());
    EXPECT_TRUE(schaltung.Konstantentabelle.KonstantenNamen().empty());
    EXPECT_TRUE(schaltung.Konstantentabelle.KonstantenWerte.empty());
    for (const auto& tab : schaltung.Tabs) {
        EXPECT_FALSE(tab.Sichtbar) << tab.Name;
        // The tabs the user showed by hand belonged to the old model: they follow the blocks again.
        EXPECT_FALSE(tab.AnsichtGeprueft) << tab.Name;
    }
    EXPECT_EQ(fenster.geloescht, 1);
    EXPECT_EQ(schaltung.NeuerBezeichner(TypKonstante), "K1");
}

TEST_F(Schaltung, WertanzeigeInDenTiteln)
{
    auto& k = Neu<TWert>(schaltung, "K1", "3.14159");
    auto& a = Neu<TRekorder>(schaltung, "A1");
    Verbinde(k, 1, a, 1);
    schaltung.Initialisieren();
    fenster.debug = true;
    schaltung.DebugAnzeige();
    EXPECT_EQ(k.TypLabel.Beschriftung, "K1=3.1416");
    EXPECT_EQ(k.TypLabel.Farbe, FarbeRot);
    EXPECT_EQ(a.TypLabel.Beschriftung, "Anzeige A1") << "a block without outputs keeps its title";
    EXPECT_EQ(a.TypLabel.Farbe, FarbeBlau);
    fenster.debug = false;
    schaltung.DebugAnzeige();
    EXPECT_EQ(k.TypLabel.Beschriftung, "Konstante K1");
    EXPECT_EQ(k.TypLabel.Farbe, FarbeBlau);
    EXPECT_EQ(fenster.titel, 2);
}

TEST_F(Schaltung, WertanzeigeImLaufNurFuerInitialisierteBloecke)
{
    // A block that cannot give a value before its initialisation (its value list is read there).
    struct TUnfertig : TWert {
        TUnfertig() : TWert("K3", "7") {}
        long double GetA() override { return std::stold(liste.at(0)); }
    };
    auto& k = Neu<TWert>(schaltung, "K1", "2");
    schaltung.LaufBeginnt();
    schaltung.Initialisieren();
    auto& neu = Neu<TUnfertig>(schaltung); // added by the user while the run processes messages
    EXPECT_NO_THROW(schaltung.DebugAnzeige(true));
    EXPECT_EQ(k.TypLabel.Beschriftung, "K1=2.0000");
    EXPECT_EQ(neu.TypLabel.Beschriftung, "Konstante K3");
    schaltung.LaufEndet();
    schaltung.Initialisieren();
    schaltung.DebugAnzeige(true);
    EXPECT_EQ(neu.TypLabel.Beschriftung, "K3=7.0000");
}

TEST_F(Schaltung, NeuskalierenUndNummerieren)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& t1 = Neu<TRekorder>(schaltung, "T1", TypTabelle);
    auto& g1 = Neu<TRekorder>(schaltung, "Z1", TypZeitGraph);
    auto& t2 = Neu<TRekorder>(schaltung, "T2", TypTabelle);
    auto& x1 = Neu<TRekorder>(schaltung, "X1", TypXYGraph);
    auto& g2 = Neu<TRekorder>(schaltung, "Z2", TypZeitGraph);
    t1.Breite = 200; // widened by the user: keeps its width
    Massstab().SchriftGroesse = 12;
    schaltung.Neuskalieren();
    EXPECT_EQ(k.Breite, 112) << "112.5 rounds to even";
    EXPECT_EQ(k.MinBreite, 112);
    EXPECT_EQ(k.Hoehe, 75);
    EXPECT_EQ(t1.Breite, 200);
    EXPECT_EQ(t1.MinBreite, 112);
    Massstab().SchriftGroesse = 8;
    schaltung.Neuskalieren();
    EXPECT_EQ(k.Breite, 75) << "a block at its minimum follows the minimum down";
    EXPECT_EQ(t1.Breite, 200);

    schaltung.Nummerieren();
    EXPECT_EQ(t1.Anzeigenummer, 2);
    EXPECT_EQ(t2.Anzeigenummer, 3);
    EXPECT_EQ(g1.Anzeigenummer, 1);
    EXPECT_EQ(g2.Anzeigenummer, 2);
    EXPECT_EQ(x1.Anzeigenummer, 1);
}

TEST_F(Schaltung, AbschliessenBeendetJedenBlockAuchNachEinemFehler)
{
    Neu<TStoerer>(schaltung);
    Neu<TWert>(schaltung, "K1", "1");
    EXPECT_THROW(schaltung.Abschliessen(), EFehler);
    EXPECT_EQ(Protokoll(), std::vector<std::string>{"K1.Beenden"});
    EXPECT_EQ(fenster.portsGeschlossen, 1);
}

TEST_F(Schaltung, Umbenennen)
{
    auto& k1 = Neu<TWert>(schaltung, "K1", "1");
    Neu<TWert>(schaltung, "K2", "2");
    auto& o1 = Neu<TSumme>(schaltung, "O1");
    auto& o2 = Neu<TSumme>(schaltung, "O2");
    auto& f = Neu<TFunktionsblock>(schaltung, "F1");

    EXPECT_FALSE(schaltung.Umbenennen(k1, "K2"));
    EXPECT_EQ(fenster.meldungen.back(), "Bezeichner \"K2 bereits vergeben.");
    EXPECT_EQ(k1.TypLabel.Bezeichner, "K1");

    EXPECT_FALSE(schaltung.Umbenennen(k1, ""));
    EXPECT_EQ(fenster.meldungen.back(), "leere Bezeichner nur in Operatoren und Funktionen erlaubt.");

    Verbinde(o1, 1, o2, 1);
    EXPECT_TRUE(schaltung.Umbenennen(o1, "")) << "an operator feeding an operator may be unnamed";
    EXPECT_EQ(o1.TypLabel.Beschriftung, "Operator ");
    Verbinde(o2, 1, f, 1);
    EXPECT_FALSE(schaltung.Umbenennen(o2, ""));
    EXPECT_EQ(fenster.meldungen.back(), "Bezeichner \"O2 wird von F1 benötigt.");

    EXPECT_TRUE(dokument.Ausfuehren(std::make_unique<TUmbenennen>(k1, "Masse")));
    EXPECT_TRUE(dokument.Geaendert());
    EXPECT_EQ(k1.TypLabel.Beschriftung, "Konstante Masse");
    EXPECT_TRUE(Enthaelt(schaltung.Namen, "Masse"));
    EXPECT_FALSE(Enthaelt(schaltung.Namen, "K1"));
    EXPECT_EQ(schaltung.Konstantentabelle.IndexVon("K1"), -1);
    EXPECT_GE(schaltung.Konstantentabelle.IndexVon("Masse"), 0);

    // The properties window: an unchanged name is accepted.
    TEigenschaften editor;
    k1.GetEigenschaften(editor);
    EXPECT_TRUE(k1.SetEigenschaften(editor));
    editor.Schreiben("Name", "K2");
    editor.Schreiben("Text", "99");
    EXPECT_FALSE(k1.SetEigenschaften(editor));
    EXPECT_EQ(k1.Memo.Text, "1") << "the text is applied only when the name was accepted";
}

TEST_F(Schaltung, StellenDerAusgabebloecke)
{
    auto& a = Neu<TRekorder>(schaltung, "A1");
    TEigenschaften editor;
    a.GetEigenschaften(editor);
    EXPECT_EQ(editor.Lesen("Stellen"), "6");
    editor.Schreiben("Stellen", "3");
    EXPECT_TRUE(a.SetEigenschaften(editor));
    EXPECT_EQ(a.Stellen, 3);
    editor.Schreiben("Stellen", "drei");
    try {
        a.SetEigenschaften(editor);
        ADD_FAILURE() << "no conversion error";
    } catch (const EFehler& e) {
        EXPECT_STREQ(e.what(), "'drei' ist kein gültiger Integerwert");
    }
}

TEST_F(Schaltung, RecordfelderAlsNamen)
{
    class TRecordblock : public TBauElement {
    public:
        TRecordblock() : TBauElement(TypRecord, 0, 0, 0, 0, "R1") {}
        void Init() override { Protokoll().push_back("R1.Init"); }
        std::vector<std::string> ZusaetzlicheNamen() const override { return {"R1.Masse", "R1.Weg"}; }
    };
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& r = Neu<TRecordblock>(schaltung);
    EXPECT_EQ(schaltung.Namen, (std::vector<std::string>{"K1", "R1", "R1.Masse", "R1.Weg"}));
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenNamen(), (std::vector<std::string>{"K1", "R1.Masse", "R1.Weg"}));
    schaltung.Initialisieren();
    EXPECT_EQ(Protokoll(), (std::vector<std::string>{"R1.Init", "K1.Init"})) << "records before constants";
    schaltung.Entfernen(&r);
    EXPECT_EQ(schaltung.Namen, std::vector<std::string>{"K1"});
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenNamen(), std::vector<std::string>{"K1"});
    EXPECT_EQ(schaltung.Konstantentabelle.KonstantenWerte.size(), 1u);
    schaltung.Entfernen(&k);
}

TEST_F(Schaltung, ZustandsblockLiestAlleEingaengeBeimLatchen)
{
    class TLatch : public TSynchronElement {
    public:
        TLatch() : TSynchronElement(TypIntegrierer, 2, 1, 0, 0, "I1") {}
    };
    auto& k = Neu<TWert>(schaltung, "K1", "4");
    auto& l = Neu<TLatch>(schaltung);
    Verbinde(k, 1, l, 1);
    schaltung.Initialisieren();
    try {
        schaltung.Takt();
        ADD_FAILURE() << "open input 2 not reported";
    } catch (const EFehler& e) {
        EXPECT_STREQ(e.what(), "Eingang 2 von Integrierer I1 offen");
    }
    Verbinde(k, 1, l, 2);
    schaltung.Takt();
    EXPECT_EQ(l.Eingangswerte[1], 4);
    EXPECT_EQ(l.Eingangswerte[2], 4);
}

TEST_F(Schaltung, EntfernenMeldetDenBlockVorDemZerstoeren)
{
    struct TFenster : TSchaltungsbeobachter {
        void ElementWirdEntfernt(TBauElement& b) override { entfernt.push_back(b.TypLabel.Bezeichner); }
        std::vector<std::string> entfernt;
    } f;
    TSchaltung s;
    s.Beobachten(&f);
    auto& k = Neu<TWert>(s, "K1", "1");
    Neu<TWert>(s, "K2", "1");
    Neu<TWert>(s, "K3", "1");
    s.Entfernen(&k);
    s.AllesLoeschen();
    EXPECT_EQ(f.entfernt, (std::vector<std::string>{"K1", "K2", "K3"}));
}

TEST_F(Schaltung, WertanzeigeScheitertNichtAnUnbenutztenBloeckenMitOffenemEingang)
{
    auto& k = Neu<TWert>(schaltung, "K1", "1");
    auto& o = Neu<TSumme>(schaltung, "O1");
    auto& a = Neu<TRekorder>(schaltung, "A1");
    Verbinde(k, 1, o, 1); // input 2 open, output unused: the run never asks O1
    Verbinde(k, 1, a, 1);
    schaltung.Initialisieren();
    fenster.debug = true;
    EXPECT_NO_THROW(schaltung.DebugAnzeige());
    EXPECT_EQ(k.TypLabel.Beschriftung, "K1=1.0000");
    EXPECT_EQ(o.TypLabel.Beschriftung, "Operator O1");
    EXPECT_EQ(o.TypLabel.Farbe, FarbeBlau);
    EXPECT_EQ(fenster.titel, 1);

    // Once O1 feeds something its open input is a fault of the model: raised, but only after every
    // title was set and handed to the widgets.
    auto& a2 = Neu<TRekorder>(schaltung, "A2");
    Verbinde(o, 1, a2, 1);
    fenster.debug = false;
    schaltung.DebugAnzeige();
    fenster.debug = true;
    try {
        schaltung.DebugAnzeige();
        ADD_FAILURE() << "open input of a used block not reported";
    } catch (const EFehler& e) {
        EXPECT_STREQ(e.what(), "Eingang 2 von Operator O1 offen");
    }
    EXPECT_EQ(k.TypLabel.Beschriftung, "K1=1.0000");
    EXPECT_EQ(o.TypLabel.Beschriftung, "Operator O1");
    EXPECT_EQ(fenster.titel, 3);
}

TEST_F(Schaltung, NeuskalierenLegtAnschluesseTitelUndTextfeldNeu)
{
    auto& o = Neu<TSumme>(schaltung, "O1");
    auto& breit = Neu<TSumme>(schaltung, "O2");
    breit.Breite = 200;
    Massstab().SchriftGroesse = 12;
    Massstab().HoeheO = 19; // the settings dialog recomputes it before rescaling
    schaltung.Neuskalieren();
    EXPECT_EQ(o.Breite, 112);
    EXPECT_EQ(o.Hoehe, 75);
    EXPECT_EQ(o.MinHoehe, 75);
    EXPECT_EQ(o.Eingaenge[1]->Oben, 22) << "22.5 rounds to even";
    EXPECT_EQ(o.Eingaenge[2]->Oben, 45);
    EXPECT_EQ(o.Ausgaenge[1]->Oben, 22);
    EXPECT_EQ(o.Ausgaenge[1]->Links, 112 - 12);
    EXPECT_EQ(o.TypLabel.SchriftGroesse, 12);
    EXPECT_EQ(o.Memo.Breite, 112 - 26);
    EXPECT_EQ(o.Memo.Hoehe, 75 - 44);
    EXPECT_EQ(o.Memo.Links, 14);
    EXPECT_EQ(breit.Breite, 200);
    EXPECT_EQ(breit.Ausgaenge[1]->Links, 200 - 12) << "a block that kept its size is relaid out too";
    EXPECT_EQ(breit.Eingaenge[2]->Oben, 45);

    // A three-line text block grows for its lines at the larger font and returns to its size.
    Massstab().SchriftGroesse = 8;
    Massstab().HoeheO = 13;
    schaltung.Neuskalieren();
    o.Memo.Text = "1\n2\n3";
    o.TextGeaendert();
    ASSERT_EQ(o.Hoehe, 37 + 3 * 13);
    Massstab().SchriftGroesse = 12;
    Massstab().HoeheO = 19;
    schaltung.Neuskalieren();
    EXPECT_EQ(o.Hoehe, 56 + 3 * 19);
    EXPECT_EQ(o.MinHoehe, 56 + 3 * 19);
    Massstab().SchriftGroesse = 8;
    Massstab().HoeheO = 13;
    schaltung.Neuskalieren();
    EXPECT_EQ(o.Hoehe, 37 + 3 * 13);
    EXPECT_EQ(o.MinHoehe, 37 + 3 * 13);
}

TEST_F(Schaltung, UmbenannteKonstanteBehaeltIhrenWert)
{
    Neu<TWert>(schaltung, "K1", "3");
    auto& k2 = Neu<TWert>(schaltung, "K2", "4");
    Neu<TWert>(schaltung, "K3", "5");
    schaltung.Initialisieren();
    ASSERT_TRUE(schaltung.Umbenennen(k2, "Masse"));
    const auto& tabelle = schaltung.Konstantentabelle;
    EXPECT_EQ(tabelle.KonstantenNamen(), (std::vector<std::string>{"K1", "K3", "Masse"}));
    EXPECT_EQ(tabelle.KonstantenWerte, (std::vector<long double>{3, 5, 4}));
}

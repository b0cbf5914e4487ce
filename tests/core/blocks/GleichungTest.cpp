#include "Blockhilfen.h"

#include "base/Zahltext.h"
#include "blocks/Funktion.h"
#include "blocks/Gleichung.h"
#include "blocks/Konstante.h"
#include "blocks/Zeit.h"
#include "model/Eigenschaften.h"
#include "output/Anzeige.h"

#include <cmath>

using namespace blocktest;

namespace {

// G1 with F1 = <formel>(G1) at input 1 and, when given, the constant K1 = <rechts> at input 2.
class Gleichung : public MitBloecken {
protected:
    TGleichung& g = Erzeuge<TGleichung>(TypGleichung, "G1");
    TFunktion& f = Erzeuge<TFunktion>(TypFunktion, "F1");

    TGleichung& Schleife(const std::string& formel)
    {
        f.Memo.Text = formel;
        Verbinde(g, 1, f, 1);
        Verbinde(f, 1, g, 1);
        return g;
    }
    long double Loesen()
    {
        lauf_.StartInit = true;
        schaltung.Initialisieren();
        return g.GetA();
    }
    TEigenschaften Eigenschaften() const
    {
        TEigenschaften e;
        g.GetEigenschaften(e);
        return e;
    }
};

const long double Wurzel2 = std::sqrt(2.0L);

} // namespace

TEST_F(Gleichung, FindetDieWurzelVonBeidenSeiten)
{
    Schleife("x1*x1-2");
    // From yMin = -10 the bracket grows upward and meets -√2 first; from 0 it meets +√2.
    EXPECT_LE(std::fabs(Loesen() + Wurzel2), g.epsilon);
    g.yMin = 0;
    EXPECT_LE(std::fabs(Loesen() - Wurzel2), g.epsilon);
    // A start above the root (the last solution was 3): the bracket grows downward to it.
    g.Loesung = 3;
    EXPECT_LE(std::fabs(g.GetA() - Wurzel2), g.epsilon);
    EXPECT_FALSE(g.LoeseGerade);
}

TEST_F(Gleichung, EingangZweiIstDieRechteSeite)
{
    // y·y = K1 with the constant at input 2, solved anew at every step as K1·(1 + t) grows.
    auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
    k.Memo.Text = "2";
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& r = Erzeuge<TFunktion>(TypFunktion, "R1");
    r.Memo.Text = "K1*(1+x1)";
    Verbinde(z, 1, r, 1);
    Schleife("x1*x1");
    Verbinde(r, 1, g, 2);
    g.yMin = 0;
    auto& a = Erzeuge<TAnzeige>(TypAnzeige, "A1");
    Verbinde(g, 1, a, 1);
    Lauffelder("0", "1", "0.25");
    lauf.Starten();
    EXPECT_LE(std::fabs(a.WertLabel.Wert - std::sqrt(4.0L)), g.epsilon);
}

TEST_F(Gleichung, WasVonAussenKommtWirdJeSucheEinmalBerechnet)
{
    // F1 = G1·G1 - F2 with F2 = 2·Q1: what F2 computes does not depend on the trial value, so
    // the fast run computes it once per search; the plain protocol at every trial.
    auto& q = testbloecke::Neu<TZaehler>(schaltung);
    auto& f2 = Erzeuge<TFunktion>(TypFunktion, "F2");
    f2.Memo.Text = "2*x1";
    Verbinde(q, 1, f2, 1);
    Schleife("x1*x1-x2");
    f.PlusLabelClick();
    Verbinde(f2, 1, f, 2);
    g.yMin = 0;
    for (TLaufart art : {TLaufart::Schnell, TLaufart::Nachfrage}) {
        schaltung.LaufartSetzen(art);
        Loesen();
        WerteGeaendert(); // a new phase, and a long search from 0
        g.Loesung = 0;
        q.anfragen = 0;
        EXPECT_LE(std::fabs(g.GetA() - Wurzel2), g.epsilon);
        if (art == TLaufart::Schnell) EXPECT_EQ(q.anfragen, 1);
        else EXPECT_GT(q.anfragen, 10);
    }
}

TEST_F(Gleichung, NullstelleGenauAmRandIstEineLoesung)
{
    // D(y) = y with yMin = 0, and D(y) = y - 10 at yMax = 10.
    Schleife("x1");
    g.yMin = 0;
    EXPECT_EQ(Loesen(), 0);
    Schleife("x1-10");
    g.yMin = -10;
    EXPECT_EQ(Loesen(), 10);
    EXPECT_TRUE(fenster.meldungen.empty()) << fenster.meldungen.front();
}

TEST_F(Gleichung, OhneVorzeichenwechselMeldungUndFehler)
{
    Schleife("x1*x1-2");
    g.yMin = 2;
    g.yMax = 10;
    lauf_.StartInit = true;
    schaltung.Initialisieren();
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"Gleichung G1 kann evt. nicht gelöst werden"});
    lauf_.tAnfang = 1;
    lauf_.deltaT = 0.5L;
    lauf_.SchrittNr = 3;
    EXPECT_EQ(FehlerVon([&] { g.GetA(); }), "Gleichung G1 bei t = 2.5 nicht gelöst. Intervall?");
    EXPECT_FALSE(g.LoeseGerade) << "an error must not leave the trial value showing";
    EXPECT_EQ(FehlerVon([&] { g.GetA(); }), "Gleichung G1 bei t = 2.5 nicht gelöst. Intervall?");
    // Not critical: the middle of the last bracket, without a word.
    g.critical = false;
    fenster.meldungen.clear();
    EXPECT_EQ(Loesen(), 6);
    EXPECT_TRUE(fenster.meldungen.empty());
}

TEST_F(Gleichung, EpsilonNullOderUnterDerRechengenauigkeitHaengtNicht)
{
    Schleife("x1*x1-2");
    // The properties refuse 0 and keep everything as it was.
    TEigenschaften e = Eigenschaften();
    e.Schreiben("yMin", "0");
    e.Schreiben("epsilon", "0");
    EXPECT_FALSE(g.SetEigenschaften(e));
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"epsilon muss in Gleichung G1 größer als 0 sein"});
    EXPECT_EQ(g.yMin, -10);
    EXPECT_EQ(g.epsilon, 1E-6L);
    // A model file may still hold it: the run refuses to start.
    g.epsilon = 0;
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "epsilon muss in Gleichung G1 größer als 0 sein");

    // Below the spacing of long double numbers near √2 (1.08e-19) the bisection ends where no
    // number lies between the ends, and says so once per run.
    fenster.meldungen.clear();
    g.epsilon = 1E-20L;
    g.yMin = 0;
    const long double y = Loesen();
    EXPECT_LE(std::fabs(y - Wurzel2), 2E-19L);
    g.GetA();
    ASSERT_EQ(fenster.meldungen.size(), 1u);
    EXPECT_EQ(fenster.meldungen[0].rfind("Gleichung G1: epsilon = 1E-20 ist feiner als die Rechengenauigkeit bei y = 1.4142135623731", 0), 0u)
        << fenster.meldungen[0];
}

TEST_F(Gleichung, LangeSucheLaesstDenBenutzerHandeln)
{
    // A bracket growing from 1e-300 to 1e300 takes thousands of rounds.
    Schleife("x1-1E250");
    g.yMin = -1E300L;
    g.yMax = 1E300L;
    g.epsilon = 1E-300L;
    schaltung.Initialisieren();
    g.GetA();
    const int ohneAbbruch = fenster.nachrichten;
    EXPECT_GT(ohneAbbruch, 20) << "messages are processed during the search";

    // Abbrechen during a run's search ends it at once.
    auto& a = Erzeuge<TAnzeige>(TypAnzeige, "A1");
    Verbinde(g, 1, a, 1);
    Lauffelder("0", "1", "1");
    fenster.nachrichten = 0;
    fenster.skript = [&] { lauf_.Abbruch = true; };
    EXPECT_EQ(FehlerVon([&] { lauf.Starten(); }), "(kein Fehler)");
    EXPECT_LT(fenster.nachrichten, 5);
}

TEST_F(Gleichung, Gleichungsliste)
{
    f.SetEigenschaften([] {
        TEigenschaften e;
        e.Schreiben("Name", "");
        e.Schreiben("Text", "x1*x1-2");
        return e;
    }());
    TTextliste liste;
    g.Ausgeben(liste);
    Schleife("x1*x1-2");
    g.Ausgeben(liste);
    auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
    Verbinde(k, 1, g, 2);
    g.Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, (std::vector<std::string>{
                                "Gleichung G1",
                                "Gleichung G1 ist Lösung der Gleichung [(- (* var:G1@-1 var:G1@-1) 2/1)] = 0",
                                "Gleichung G1 ist Lösung der Gleichung [(- (* var:G1@-1 var:G1@-1) 2/1)] = [var:K1@-1]",
                            }));
}

TEST_F(Gleichung, EigenschaftenUndModelldatei)
{
    EXPECT_EQ(Eigenschaften().Zeilen(), (std::vector<std::pair<std::string, std::string>>{
                                            {"Name", "G1"}, {"yMin", "-10"}, {"yMax", "10"}, {"epsilon", "1E-6"}, {"critical", "ja"}}));
    TEigenschaften e = Eigenschaften();
    e.Schreiben("yMax", "2.5");
    e.Schreiben("epsilon", "0.001");
    e.Schreiben("critical", "nein");
    ASSERT_TRUE(g.SetEigenschaften(e));
    e.Schreiben("yMin", "abc");
    EXPECT_FALSE(g.SetEigenschaften(e));
    EXPECT_EQ(fenster.meldungen, std::vector<std::string>{"'abc' ist kein gültiger Gleitkommawert"});

    std::vector<std::string> zeilen;
    g.Store(zeilen);
    EXPECT_EQ(std::vector<std::string>(zeilen.begin() + 1, zeilen.end()),
              (std::vector<std::string>{"    <yMin>-10</yMin>", "    <yMax>2.5</yMax>", "    <epsilon>0.001</epsilon>",
                                        "    <critical>0</critical>"}));
    auto& g2 = Erzeuge<TGleichung>(TypGleichung, "G2");
    g2.Laden(TKinder(zeilen));
    EXPECT_EQ(g2.yMax, 2.5L);
    EXPECT_EQ(g2.epsilon, 0.001L);
    EXPECT_FALSE(g2.critical);
    EXPECT_EQ(g2.Eingaenge[2]->Beschriftung, "x");
}

#include "Blockhilfen.h"

#include "base/Zahltext.h"
#include "blocks/Differenzierer.h"
#include "blocks/Funktion.h"
#include "blocks/Integrierer.h"
#include "blocks/Konstante.h"
#include "blocks/Operator.h"
#include "blocks/Speicher.h"
#include "blocks/Zeit.h"
#include "model/Eigenschaften.h"

using namespace blocktest;

namespace {

class Zustand : public MitBloecken {
protected:
    void SetUp() override
    {
        MitBloecken::SetUp();
        Lauffelder("0", "10", "0.1");
    }
    TKonstante& Konstante(const std::string& name, const std::string& wert)
    {
        auto& k = Neu<TKonstante>(name);
        k.Memo.Text = wert;
        return k;
    }
    // Init, then `schritte` steps; the block's output after each.
    std::vector<long double> Verlauf(TBauElement& block, int schritte)
    {
        schaltung.Initialisieren();
        std::vector<long double> werte{block.GetA()};
        for (int i = 0; i < schritte; ++i) {
            schaltung.Takt();
            werte.push_back(block.GetA());
        }
        return werte;
    }
    TFunktion& Funktion(const std::string& formel, TBauElement& quelle)
    {
        auto& f = Neu<TFunktion>("F" + std::to_string(schaltung.Anzahl()));
        f.Memo.Text = formel;
        Verbinde(quelle, 1, f, 1);
        return f;
    }
};

} // namespace

TEST_F(Zustand, ZeitDurchMultiplikation)
{
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    const auto werte = Verlauf(z, 10);
    EXPECT_EQ(werte.front(), 0);
    EXPECT_EQ(werte.back(), 10 * 0.1L) << "10·0.1, not a sum of ten steps";
    EXPECT_EQ(ZahlAlsText(werte.back()), "1");
    EXPECT_EQ(ZahlAlsText(z.GetfutA(3)), "1.3");
}

TEST_F(Zustand, IntegriererMitStartwert)
{
    auto& eins = Konstante("K1", "1");
    auto& fuenf = Konstante("K2", "5");
    auto& i = Erzeuge<TIntegrierer>(TypIntegrierer, "I1");
    Verbinde(eins, 1, i, 1);
    Verbinde(fuenf, 1, i, 2);
    const auto werte = Verlauf(i, 3);
    EXPECT_EQ(werte, (std::vector<long double>{5, 5 + 0.1L, 5 + 0.1L + 0.1L, 5 + 0.1L + 0.1L + 0.1L}));
    EXPECT_EQ(ZahlAlsText(werte[2]), "5.2");
}

TEST_F(Zustand, SpeicherZaehltUndHaeltDieVorigeZeit)
{
    auto& s = Erzeuge<TSpeicher>(TypSpeicher, "S1");
    auto& plus = Neu<TOperator>("O1");
    auto& eins = Konstante("K1", "1");
    plus.Memo.Text = "+";
    Verbinde(s, 1, plus, 1);
    Verbinde(eins, 1, plus, 2);
    Verbinde(plus, 1, s, 1); // a loop through a state block is allowed
    EXPECT_EQ(Verlauf(s, 4), (std::vector<long double>{0, 1, 2, 3, 4}));

    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& s2 = Erzeuge<TSpeicher>(TypSpeicher, "S2");
    Verbinde(z, 1, s2, 1);
    const auto werte = Verlauf(s2, 5);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(werte[static_cast<std::size_t>(k)], (k - 1) * 0.1L) << "after step " << k;
}

TEST_F(Zustand, OffenerEingangEinsHaeltDieInitialisierungAn)
{
    struct Fall { int typ; const char* name; const char* meldung; };
    const Fall faelle[] = {
        {TypSpeicher, "S1", "Eingang 1 von Speicher S1 offen"},
        {TypIntegrierer, "I1", "Eingang 1 von Integrierer I1 offen"},
        {TypDifferenzierer, "D1", "Eingang 1 von Differenzierer D1 offen"},
    };
    for (const auto& f : faelle) {
        auto& block = Erzeuge<TBauElement>(f.typ, f.name);
        EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), f.meldung);
        schaltung.Entfernen(&block);
    }
}

TEST_F(Zustand, EinseitigerDifferenziererBeginntMitDerErstenSteigung)
{
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& d = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D1");
    Verbinde(z, 1, d, 1);
    d.BeidseitigeSteigung = false;
    d.ersteSteigung = 3;
    const auto werte = Verlauf(d, 4);
    EXPECT_EQ(werte[0], 3) << "ersteSteigung before the first step";
    EXPECT_NEAR(static_cast<double>(werte[1]), 3, 1e-12) << "the pre-filled history lies below the start value";
    for (std::size_t k = 2; k < werte.size(); ++k) EXPECT_NEAR(static_cast<double>(werte[k]), 1, 1e-12) << k;

    // n = 4: three pre-filled values on the line of slope ersteSteigung, the first slope keeps it.
    d.AnzahlWerte = 4;
    const auto vier = Verlauf(d, 2);
    EXPECT_NEAR(static_cast<double>(vier[1]), 3, 1e-12);
}

TEST_F(Zustand, ZweiseitigerDifferenziererAufZeitIstNichtVerzoegert)
{
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& quadrat = Funktion("x1*x1", z);
    auto& d = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D1");
    Verbinde(quadrat, 1, d, 1);
    d.AnzahlWerte = 3;
    const auto werte = Verlauf(d, 8);
    EXPECT_TRUE(d.Vorausberechenbar);
    // The slope of t² through t − Δt, t, t + Δt is 2t.
    for (int k = 3; k <= 8; ++k) EXPECT_NEAR(static_cast<double>(werte[static_cast<std::size_t>(k)]), 2 * 0.1 * k, 1e-12) << "step " << k;

    // Fed by a state block it cannot look ahead: the last samples. The store lags the time by one
    // step, the fit by one more; the history starts flat on the start value, not on zeros.
    auto& s = Erzeuge<TSpeicher>(TypSpeicher, "S1");
    auto& d2 = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D2");
    Verbinde(z, 1, s, 1);
    Verbinde(s, 1, d2, 1);
    d2.AnzahlWerte = 3;
    const auto spaet = Verlauf(d2, 4);
    EXPECT_FALSE(d2.Vorausberechenbar);
    const double erwartet[] = {0, 0, 0, 0.5, 1};
    for (std::size_t k = 0; k < spaet.size(); ++k) EXPECT_NEAR(static_cast<double>(spaet[k]), erwartet[k], 1e-12) << k;

    // A flat source that cannot look ahead has slope 0 from the first step on.
    auto& fuenf = Konstante("K5", "5");
    auto& flach = Erzeuge<TSpeicher>(TypSpeicher, "S3");
    auto& d3 = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D3");
    Verbinde(fuenf, 1, flach, 1);
    Verbinde(fuenf, 1, flach, 2);
    Verbinde(flach, 1, d3, 1);
    d3.AnzahlWerte = 3;
    EXPECT_EQ(Verlauf(d3, 3), (std::vector<long double>{0, 0, 0, 0}));
}

TEST_F(Zustand, DifferenziererEigenschaftenUndModelldatei)
{
    auto& d = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D1");
    TEigenschaften editor;
    d.GetEigenschaften(editor);
    EXPECT_EQ(editor.Zeilen(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Name", "D1"}, {"Anzahl benutzter Werte", "2"}, {"beidseitige Ausgleichsgerade", "ja"}, {"ersteSteigung", "0"}}));
    EXPECT_EQ(editor.AuswahlVon("beidseitige Ausgleichsgerade"), (std::vector<std::string>{"ja", "nein"}));
    editor.Schreiben("beidseitige Ausgleichsgerade", "Nein");
    EXPECT_EQ(FehlerVon([&] { d.SetEigenschaften(editor); }), "'Nein' ist kein gültiger Boolescher Wert");
    editor.Schreiben("Anzahl benutzter Werte", "1");
    editor.Schreiben("beidseitige Ausgleichsgerade", "nein");
    editor.Schreiben("ersteSteigung", "-2.5");
    EXPECT_TRUE(d.SetEigenschaften(editor));
    EXPECT_EQ(d.AnzahlWerte, 2) << "raised to 2";
    EXPECT_FALSE(d.BeidseitigeSteigung);
    EXPECT_EQ(d.ersteSteigung, -2.5L);
    editor.Schreiben("ersteSteigung", "1,5");
    EXPECT_EQ(FehlerVon([&] { d.SetEigenschaften(editor); }), "'1,5' ist kein gültiger Gleitkommawert");

    d.AnzahlWerte = 5;
    std::vector<std::string> zeilen;
    d.Store(zeilen);
    EXPECT_EQ(std::vector<std::string>(zeilen.begin() + 1, zeilen.end()),
              (std::vector<std::string>{"    <AnzahlWerte>5</AnzahlWerte>", "    <BeidseitigeSteigung>0</BeidseitigeSteigung>"}));
    auto& e = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D2");
    e.Laden(TKinder(zeilen));
    EXPECT_EQ(e.AnzahlWerte, 5);
    EXPECT_FALSE(e.BeidseitigeSteigung);
    e.Laden(TKinder{{"AnzahlWerte", "0"}, {"BeidseitigeSteigung", "-1"}});
    EXPECT_EQ(e.AnzahlWerte, 2) << "a file's count below 2 is read as 2";
    EXPECT_TRUE(e.BeidseitigeSteigung);
}

TEST_F(Zustand, Gleichungszeilen)
{
    auto& z = Erzeuge<TZeit>(TypZeit, "Z1");
    auto& k = Konstante("K1", "2");
    auto& i = Erzeuge<TIntegrierer>(TypIntegrierer, "I1");
    auto& s = Erzeuge<TSpeicher>(TypSpeicher, "S1");
    auto& d = Erzeuge<TDifferenzierer>(TypDifferenzierer, "D1");
    Verbinde(z, 1, i, 1);
    Verbinde(k, 1, i, 2);
    Verbinde(i, 1, s, 1);
    Verbinde(s, 1, d, 1);
    TTextliste liste;
    for (TBauElement* b : std::initializer_list<TBauElement*>{&z, &i, &s, &d}) b->Ausgeben(liste);
    EXPECT_EQ(liste.Zeilen, (std::vector<std::string>{
                                "Zeit: Z1 = t",
                                "I1 = ∫[real:0.00,var:t@-1][var:Z1@-1] dt  + [var:K1@-1],  bzw. [(/ var:d@-1 var:dt@-1)]I1 = "
                                "[var:Z1@-1]  mit  I1([real:0.00] ) = [var:K1@-1]",
                                "S1 := [var:I1@-1];  Startwert: S1(0) := ",
                                "D1 = [(/ var:d@-1 var:dt@-1)][var:S1@-1] ; Anzahl herangezogener Werte = 2 ; beidseitige Ausgleichsgerade = ja",
                            }));
}

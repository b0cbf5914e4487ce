#include "Blockhilfen.h"

#include "blocks/Konstante.h"
#include "blocks/Puffer.h"
#include "blocks/Zeit.h"
#include "model/Eigenschaften.h"
#include "output/Anzeige.h"
#include "output/Kennwerte.h"
#include "output/Textmass.h"

#include <algorithm>

using namespace blocktest;

namespace {

// A source whose value the test sets: the statistics see exactly these values.
class TVorgabe : public TBauElement {
public:
    TVorgabe() : TBauElement(TypEcke, 0, 1, 0, 0, "V1") {}
    void Init() override {}
    long double GetA() override { return Wert; }
    long double Wert = 0;
};

class Ausgabe : public MitBloecken {
protected:
    void SetUp() override
    {
        MitBloecken::SetUp();
        Lauffelder("0", "10", "1");
        Verbinde(quelle, 1, kw, 1);
    }
    // The statistics of `werte`: the first at Init, one per step, then the run's end.
    void Statistik(const std::vector<long double>& werte)
    {
        quelle.Wert = werte.at(0);
        schaltung.Initialisieren();
        for (std::size_t i = 1; i < werte.size(); ++i) {
            quelle.Wert = werte[i];
            schaltung.Takt();
        }
        schaltung.Abschliessen();
    }
    std::string Label(int k) const { return kw.WertLabels[static_cast<std::size_t>(k)].Text; }
    TVorgabe& quelle = testbloecke::Neu<TVorgabe>(schaltung);
    TKennwerte& kw = Erzeuge<TKennwerte>(TypKennwerte, "W1");
};

} // namespace

TEST_F(Ausgabe, KennwerteUndMedian)
{
    kw.Zeigen = {true, true, true, true, true, true};
    kw.Stellen = 2;
    struct Fall { std::vector<long double> werte; const char* summe; const char* mittel; const char* streuung; const char* median; };
    const Fall faelle[] = {
        {{1, 2, 3, 4}, "10.00", "2.50", "1.12", "2.5"},
        {{3, 1, 2}, "6.00", "2.00", "0.82", "2"},
        {{1, 3}, "4.00", "2.00", "1.00", "2"},           // divisor n, not n - 1
        {{0.1L, 0.1L, 0.1L}, "0.30", "0.10", "0.00", "0.1"}, // never NaN for equal values
        {{-5}, "-5.00", "-5.00", "0.00", "-5"},
    };
    for (const auto& f : faelle) {
        Statistik(f.werte);
        EXPECT_EQ(Label(TKennwerte::Summe_), f.summe);
        EXPECT_EQ(Label(TKennwerte::Mittelwert), f.mittel);
        EXPECT_EQ(Label(TKennwerte::Streuung), f.streuung);
        EXPECT_EQ(Label(TKennwerte::Minimum_), ZahlFest(*std::min_element(f.werte.begin(), f.werte.end()), 2));
        EXPECT_EQ(Label(TKennwerte::Maximum_), ZahlFest(*std::max_element(f.werte.begin(), f.werte.end()), 2));
        EXPECT_EQ(Label(TKennwerte::Median), f.median);
        EXPECT_EQ(kw.GetA(), *std::max_element(f.werte.begin(), f.werte.end())) << "the last statistic refreshed";
        EXPECT_EQ(kw.MedianWerte, nullptr) << "released after the run";
    }
}

TEST_F(Ausgabe, StreuungGleicherWerteIstNull)
{
    // Equal values for which Q/n - (S/n)² rounds below 0: the root of it would be NaN.
    kw.Zeigen = {false, false, true, false, false, false};
    struct Fall { long double x; std::size_t n; };
    for (const Fall f : {Fall{0.1L, 7}, Fall{1.1L, 11}, Fall{9.9L, 3}, Fall{123456.789L, 3}}) {
        Statistik(std::vector<long double>(f.n, f.x));
        EXPECT_EQ(kw.GetA(), 0) << static_cast<double>(f.x);
        EXPECT_EQ(Label(TKennwerte::Streuung), "0.000000");
    }
}

TEST_F(Ausgabe, KennwerteOhneWerteZeigenNichts)
{
    // A run that failed before the block was initialised still ends it: no value, no "NAN".
    kw.Zeigen = {true, true, true, true, true, true};
    kw.Beenden();
    for (int k = TKennwerte::Summe_; k <= TKennwerte::Maximum_; ++k) EXPECT_EQ(Label(k), "") << k;
    EXPECT_EQ(kw.GetA(), 0);
}

TEST_F(Ausgabe, NurMedianGibtNullAlsAusgang)
{
    kw.Zeigen = {false, false, false, false, false, true};
    Statistik({4, 8, 6});
    EXPECT_EQ(Label(TKennwerte::Median), "6");
    EXPECT_EQ(kw.GetA(), 0);
}

TEST_F(Ausgabe, LabelsFolgenInHundertern)
{
    // A run of 250 steps: 251 values, refreshed at 100, 200 and at the last step.
    Lauffelder("0", "250", "1");
    auto& zaehler = Erzeuge<TZeit>(TypZeit, "Z1");
    Verbinde(zaehler, 1, kw, 1);
    std::vector<std::string> gesehen;
    fenster.skript = [&] { gesehen.push_back(Label(TKennwerte::Mittelwert)); };
    lauf.Starten();
    EXPECT_EQ(kw.Anzahl, 251);
    // Messages every 100 steps: after steps 100 and 200 the labels show 99 and 199 values.
    EXPECT_EQ(gesehen, (std::vector<std::string>{"49.500000", "99.500000"}));
    EXPECT_EQ(Label(TKennwerte::Mittelwert), "125.000000");
}

TEST_F(Ausgabe, MedianEinerReiheUmfasstAlleLaeufe)
{
    Lauffelder("0", "2", "1");
    auto& k = Erzeuge<TKonstante>(TypKonstante, "K1");
    k.Memo.Text = "1;10";
    Verbinde(k, 1, kw, 1);
    kw.Zeigen = {false, false, false, false, false, true};
    lauf.Starten();
    // 1, 1, 1 in the first run; 10, 10 after the second one's Init (which adds nothing).
    EXPECT_EQ(Label(TKennwerte::Median), "1");
}

TEST_F(Ausgabe, KennwerteZeilenEigenschaftenUndModelldatei)
{
    EXPECT_EQ(kw.Hoehe, Skaliere(58)) << "one shown row";
    TEigenschaften editor;
    kw.GetEigenschaften(editor);
    EXPECT_EQ(editor.Zeilen(), (std::vector<std::pair<std::string, std::string>>{
                                   {"Name", "W1"}, {"Stellen", "6"}, {"SummeZeigen", "nein"}, {"MittelwertZeigen", "ja"},
                                   {"StreuungZeigen", "nein"}, {"MinimumZeigen", "nein"}, {"MaximumZeigen", "nein"}, {"MedianZeigen", "nein"}}));
    for (int k = 0; k < TKennwerte::AnzahlKennwerte; ++k)
        EXPECT_EQ(editor.AuswahlVon(TKennwerte::Schluessel(k)), (std::vector<std::string>{"ja", "nein"})) << k;
    EXPECT_TRUE(editor.AuswahlVon("Stellen").empty());
    // A typed text that is neither is the conversion error, not a silent "nein".
    editor.Schreiben("MedianZeigen", "vielleicht");
    editor.Schreiben("SummeZeigen", "ja");
    EXPECT_EQ(FehlerVon([&] { kw.SetEigenschaften(editor); }), "'vielleicht' ist kein gültiger Boolescher Wert");
    EXPECT_FALSE(kw.Zeigen[TKennwerte::Summe_]) << "no flag is taken from a refused list";
    editor.Schreiben("MedianZeigen", "nein");
    editor.Schreiben("SummeZeigen", "ja");
    editor.Schreiben("MaximumZeigen", "ja");
    editor.Schreiben("Stellen", "3");
    ASSERT_TRUE(kw.SetEigenschaften(editor));
    EXPECT_EQ(kw.Hoehe, Skaliere(22 + 3 * 36));
    EXPECT_TRUE(kw.TitelLabels[TKennwerte::Maximum_].Sichtbar);
    EXPECT_FALSE(kw.WertLabels[TKennwerte::Streuung].Sichtbar);
    EXPECT_EQ(kw.TitelLabels[TKennwerte::Mittelwert].Lage.Oben, Skaliere(58)) << "hidden rows take no room";
    EXPECT_EQ(kw.WertLabels[TKennwerte::Maximum_].Lage.Oben, Skaliere(22 + 2 * 36 + 14));

    std::vector<std::string> zeilen;
    kw.Store(zeilen);
    EXPECT_EQ(std::vector<std::string>(zeilen.begin() + 1, zeilen.end()),
              (std::vector<std::string>{"    <Stellen>3</Stellen>", "    <Stellen>3</Stellen>", "    <SummeZeigen>ja</SummeZeigen>",
                                        "    <MittelwertZeigen>ja</MittelwertZeigen>", "    <StreuungZeigen>nein</StreuungZeigen>",
                                        "    <MinimumZeigen>nein</MinimumZeigen>", "    <MaximumZeigen>ja</MaximumZeigen>",
                                        "    <MedianZeigen>nein</MedianZeigen>"}));
    auto& zwei = Erzeuge<TKennwerte>(TypKennwerte, "W2");
    zwei.Laden(TKinder(zeilen));
    EXPECT_EQ(zwei.Zeigen, kw.Zeigen);
    EXPECT_EQ(zwei.Stellen, 3);
    EXPECT_EQ(zwei.Hoehe, kw.Hoehe);
}

TEST_F(Ausgabe, KennwerteWerdenNurBreiter)
{
    TextmesserSetzen([](const std::string& text) { return static_cast<int>(text.size()) * 10; });
    TEigenschaften editor;
    kw.GetEigenschaften(editor);
    const int breite = kw.Breite;
    editor.Schreiben("Stellen", "12"); // "99." + 12 zeros: 150 pixels
    kw.SetEigenschaften(editor);
    EXPECT_EQ(kw.WertLabels[TKennwerte::Mittelwert].Lage.Breite, 150);
    editor.Schreiben("Stellen", "0");
    kw.SetEigenschaften(editor);
    EXPECT_GT(kw.Breite, breite) << "never narrower again";
    TextmesserSetzen(nullptr);
}

TEST_F(Ausgabe, AnzeigeZeigtFestkommaMitStellen)
{
    auto& a = Erzeuge<TAnzeige>(TypAnzeige, "A1");
    Verbinde(quelle, 1, a, 1);
    quelle.Wert = 3.14159L;
    struct Fall { int stellen; const char* text; };
    for (const Fall f : {Fall{2, "3.14"}, Fall{0, "3"}, Fall{6, "3.141590"}}) {
        a.Stellen = f.stellen;
        schaltung.Initialisieren();
        EXPECT_EQ(a.WertText(), f.text);
    }
    quelle.Wert = -0.004L;
    a.Stellen = 2;
    schaltung.Takt();
    EXPECT_EQ(a.WertText(), "0.00") << "never -0";

    schaltung.Entfernen(&kw);
    schaltung.Entfernen(&quelle);
    EXPECT_EQ(FehlerVon([&] { schaltung.Initialisieren(); }), "Eingang 1 von Anzeige A1 offen");
}

TEST_F(Ausgabe, AnzeigeFarbeBreiteUndModelldatei)
{
    auto& a = Erzeuge<TAnzeige>(TypAnzeige, "A1");
    a.HintergrundWaehlen(FarbeWeiss);
    EXPECT_EQ(a.WertLabel.Schriftfarbe, 0u) << "white leaves the font colour as it was";
    a.HintergrundWaehlen(FarbeBlau);
    EXPECT_EQ(a.WertLabel.Schriftfarbe, FarbeWeiss);

    TextmesserSetzen([](const std::string& text) { return static_cast<int>(text.size()) * 10; });
    TEigenschaften editor;
    a.GetEigenschaften(editor);
    editor.Schreiben("Stellen", "9"); // 120 pixels
    ASSERT_TRUE(a.SetEigenschaften(editor));
    EXPECT_EQ(a.Stellen, 9);
    EXPECT_EQ(a.WertLabel.Lage.Breite, 120);
    EXPECT_EQ(a.Breite, 120 + Skaliere(17));
    editor.Schreiben("Stellen", "4"); // 70 pixels: the block shrinks again
    a.SetEigenschaften(editor);
    EXPECT_EQ(a.WertLabel.Lage.Breite, 70);
    editor.Schreiben("Stellen", "0"); // but never below its minimum
    a.SetEigenschaften(editor);
    EXPECT_EQ(a.Breite, a.MinBreite);
    TextmesserSetzen(nullptr);

    std::vector<std::string> zeilen;
    a.Store(zeilen);
    EXPECT_EQ(std::vector<std::string>(zeilen.begin() + 1, zeilen.end()),
              (std::vector<std::string>{"    <Stellen>0</Stellen>", "    <BGColor>16711680</BGColor>"}));
    auto& b = Erzeuge<TAnzeige>(TypAnzeige, "A2");
    b.Laden(TKinder(zeilen));
    EXPECT_EQ(b.WertLabel.Hintergrund, FarbeBlau);
    EXPECT_EQ(b.Stellen, 0);

    // A system colour is a negative number in the file and is written back as one.
    auto& c = Erzeuge<TAnzeige>(TypAnzeige, "A3");
    c.Laden(TKinder{{"Stellen", "2"}, {"BGColor", "-2147483633"}});
    zeilen.clear();
    c.Store(zeilen);
    EXPECT_EQ(zeilen.back(), "    <BGColor>-2147483633</BGColor>");
}

TEST(Sortieren, AufsteigendAuchBeiUngluecklichenFolgen)
{
    std::vector<std::vector<long double>> faelle = {{}, {1}, {2, 1}, {3, 1, 2}, {5, 5, 5, 5}, {-1, 4, -1, 4, 0}};
    std::vector<long double> lang;
    for (int i = 0; i < 5000; ++i) lang.push_back(static_cast<long double>((i * 7919) % 5000) - 2500);
    faelle.push_back(lang);
    std::vector<long double> orgelpfeife;
    for (int i = 0; i < 4000; ++i) orgelpfeife.push_back(i < 2000 ? i : 4000 - i);
    faelle.push_back(orgelpfeife);
    for (auto f : faelle) {
        auto erwartet = f;
        std::sort(erwartet.begin(), erwartet.end());
        if (!f.empty()) Sortieren(f, 0, static_cast<int>(f.size()) - 1);
        EXPECT_EQ(f, erwartet);
    }
}

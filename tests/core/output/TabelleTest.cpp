#include "../model/Testbloecke.h"

#include "blocks/Konstante.h"
#include "model/Blockfabrik.h"
#include "model/Gespeichert.h"
#include "model/Gleichungsliste.h"
#include "output/Haupttabelle.h"
#include "output/Tabelle.h"

#include <map>

namespace {

using namespace testbloecke;
using sim::Haupttabelle;
using sim::TTabelle;

class TabelleTest : public MitSchaltung {
protected:
    void SetUp() override
    {
        MitSchaltung::SetUp();
        Haupttabelle(schaltung).Zuruecksetzen();
        fenster.deltaT.text = "0.01";
    }
    void Starten()
    {
        sim::TSimulationslauf lauf(schaltung, fenster);
        lauf.Starten();
        Haupttabelle(schaltung).KopfzeilenAnwenden();
    }
    std::string Zelle(int c, int r) { return Haupttabelle(schaltung).Gitter.Cells(c, r); }
};

TEST_F(TabelleTest, EveryTenthStepOfTenSecondsGives102Rows)
{
    auto& zeit = Neu<TZeitblock>(schaltung, "Z1");
    auto& tabelle = Neu<TTabelle>(schaltung, 10, 10, "T1");
    tabelle.Stellen = 2;
    Verbinde(zeit, 1, tabelle, 1);
    Haupttabelle(schaltung).TriggerEdit.SetzeText("10");
    Starten();

    const sim::TStringGridExt& g = Haupttabelle(schaltung).Gitter;
    EXPECT_EQ(g.RowCount(), 102);
    EXPECT_EQ(g.ColCount(), 3);
    EXPECT_EQ(g.FixedRows, 1);
    EXPECT_EQ(g.CellsToStr().substr(0, 40), "SchrittNr;t;T1|0;0.00;0.00|10;0.10;0.10|");
    EXPECT_EQ(Zelle(0, 101), "1000");
    EXPECT_EQ(Zelle(1, 101), "10.00");
    EXPECT_EQ(Zelle(2, 101), "10.00");
    EXPECT_EQ(Haupttabelle(schaltung).Zeilenzaehler, 101);
    EXPECT_EQ(g.TopRow(), 101 - Haupttabelle(schaltung).Sichtbar() + 2);
}

TEST_F(TabelleTest, OnlyStepsWithinTMinTMaxAreTabulatedAndAnOpenInputIsUndefined)
{
    auto& tabelle = Neu<TTabelle>(schaltung, 10, 10, "T1");
    (void)tabelle;
    fenster.deltaT.text = "0.1";
    Haupttabelle(schaltung).TabelleTMinEdit.SetzeText("0.25");
    Haupttabelle(schaltung).TabelleTMaxEdit.SetzeText("0.5");
    fenster.tEnde.text = "1";
    Starten();
    // The steps at t = 0.3, 0.4, 0.5: the round((0.5 - 0.25) / 0.1) + 2 = 4 rows reckoned for
    // them grow by the one more the run needs.
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.RowCount(), 5);
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.CellsToStr(),
              "SchrittNr;t;T1|0;0.000000;|3;0.300000;nicht def.|4;0.400000;nicht def.|5;0.500000;nicht def.");
}

TEST_F(TabelleTest, ATwoValuedConstantGivesTwoColumnSets)
{
    auto& k = Neu<sim::TKonstante>(schaltung, 10, 10, "K1");
    k.Memo.Text = "1;2";
    Neu<sim::TKonstante>(schaltung, 10, 10, "K2").Memo.Text = "7";
    auto& t1 = Neu<TTabelle>(schaltung, 10, 10, "T1");
    auto& t2 = Neu<TTabelle>(schaltung, 10, 10, "T2");
    t1.Stellen = 2;
    t2.Stellen = 1;
    Verbinde(k, 1, t1, 1);
    fenster.tEnde.text = "0.02";
    Starten();

    EXPECT_EQ(Haupttabelle(schaltung).KopfZeilen, 1);
    EXPECT_EQ(Haupttabelle(schaltung).Laeufe, 2);
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.FixedRows, 2);
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.CellsToStr(),
              "K1;;1;;2;|"
              "SchrittNr;t;T1;T2;T1;T2|"
              "0;0.00;1.00;;2.00;|"
              "1;0.01;1.00;nicht def.;2.00;nicht def.|"
              "2;0.02;1.00;nicht def.;2.00;nicht def.");
    EXPECT_EQ(k.WertIndex, 0) << "the preparation leaves the constants at their first value";

    // Showing the tab prepares the table outside a run: the constants' lists are read afresh.
    k.Memo.Text = "1;2;3";
    Haupttabelle(schaltung).Vorbereiten(schaltung);
    EXPECT_EQ(Haupttabelle(schaltung).Laeufe, 3);
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.ColCount(), 2 + 3 * 2);
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.Cells(6, 0), "3");
}

TEST_F(TabelleTest, AConstantColumnFollowsTheDigitsOfTheNextRun)
{
    auto& k = Neu<sim::TKonstante>(schaltung, 10, 10, "K1");
    k.Memo.Text = "0.5";
    auto& t = Neu<TTabelle>(schaltung, 10, 10, "T1");
    Verbinde(k, 1, t, 1);
    fenster.tEnde.text = "0.01";
    t.Stellen = 2;
    Starten();
    t.Stellen = 3;
    Starten();
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.CellsToStr(), "SchrittNr;t;T1|0;0.000;0.500|1;0.010;0.500");
}

TEST_F(TabelleTest, TheSizeReckonedBeforeARunIsTheSizeAfterIt)
{
    // Two table blocks, K1 with two values (a header row and two column sets) in some cases.
    auto& k = Neu<sim::TKonstante>(schaltung, 10, 10, "K1");
    auto& t1 = Neu<TTabelle>(schaltung, 10, 10, "T1");
    auto& t2 = Neu<TTabelle>(schaltung, 10, 10, "T2");
    Verbinde(k, 1, t1, 1);
    Verbinde(k, 1, t2, 1);
    struct Fall {
        const char *deltaT, *tAnfang, *tEnde, *jeder, *tMin, *tMax, *werte;
    } const faelle[] = {
        {"0.01", "0", "1", "1", "0", "1", "1"},
        {"0.01", "0", "1", "3", "0", "1", "1;2"},       // the preparation reckons 35 rows, 34 are used
        {"0.1", "0", "1", "1", "0.25", "0.5", "1"},     // tMin after tAnfang: the table grows
        {"0.1", "0", "5", "1", "0", "1", "1"},          // the run goes beyond tMax
        {"0.01", "0", "0.5", "1", "0", "1", "1"},       // and ends before it
        {"0.1", "0", "2", "1", "1.5", "0.5", "1;2"},    // an empty range
        {"-0.1", "1", "0", "1", "0.2", "0.75", "1"},    // backwards in time
        {"0.1", "0", "1", "-2", "0", "1", "1"},         // a negative step width
        {"0.1", "0", "1", "0", "0", "1", "1"},          // 0: every step
        {"0", "0", "1", "1", "0", "1", "1"},            // no steps at all
        {"0.001", "2", "3", "7", "2.5", "2.9", "4;5;6"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.deltaT) + " " + f.tAnfang + ".." + f.tEnde + " every " + f.jeder + " in " + f.tMin + ".." +
                     f.tMax + " K1 " + f.werte);
        fenster.deltaT.text = f.deltaT;
        fenster.tAnfang.text = f.tAnfang;
        fenster.tEnde.text = f.tEnde;
        Haupttabelle(schaltung).TriggerEdit.SetzeText(f.jeder);
        Haupttabelle(schaltung).TabelleTMinEdit.SetzeText(f.tMin);
        Haupttabelle(schaltung).TabelleTMaxEdit.SetzeText(f.tMax);
        k.Memo.Text = f.werte;
        long double tAnfang = 0, tEnde = 0, deltaT = 0;
        sim::TextAlsZahl(f.tAnfang, tAnfang);
        sim::TextAlsZahl(f.tEnde, tEnde);
        sim::TextAlsZahl(f.deltaT, deltaT);
        const sim::TTabellenmass mass = Haupttabelle(schaltung).MassNachLauf(schaltung, tAnfang, tEnde, deltaT);
        Starten();
        EXPECT_EQ(mass.Zeilen, Haupttabelle(schaltung).Gitter.RowCount());
        EXPECT_EQ(mass.Spalten, Haupttabelle(schaltung).Gitter.ColCount());
    }
}

struct TKinder : sim::TGespeicherteKinder {
    std::map<std::string, std::string, std::less<>> werte;
    bool Hat(std::string_view n) const override { return werte.find(n) != werte.end(); }
    std::string Text(std::string_view n) const override
    {
        const auto it = werte.find(n);
        return it == werte.end() ? "" : it->second;
    }
    std::vector<std::string> Alle(std::string_view n) const override { return {Text(n)}; }
};

// A listing of plain text: a term is written as "<term>", a line is one text.
struct TListe : sim::TGleichungsListe {
    std::vector<std::string> zeilen;
    std::string zeile;
    void Schreibe(const std::string& text) override { zeile += text; }
    void SchreibeTerm(const sim::TTerm* term) override { zeile += term ? "<term>" : ""; }
    void Integralzeichen(const sim::TTerm*, const sim::TTerm*) override {}
    void NeueZeile() override
    {
        zeilen.push_back(zeile);
        zeile.clear();
    }
};

TEST_F(TabelleTest, BlockFileColumnsAndListing)
{
    sim::BlocktypEintragen(sim::TypTabelle, nullptr);
    sim::TabellenBlocktypEintragen();
    auto& t1 = schaltung.Hinzufuegen(sim::BlockErzeugen(sim::TypTabelle, 5, 6, "T1"));
    auto& t2 = schaltung.Hinzufuegen(sim::BlockErzeugen(sim::TypTabelle, 5, 6, "T2"));
    EXPECT_EQ(schaltung.AnzahlTabellen(), 2);
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.ColCount(), 4);
    EXPECT_EQ(Haupttabelle(schaltung).Breite, 4 * 100 + 30);
    auto& tabelle = dynamic_cast<TTabelle&>(t2);
    EXPECT_EQ(tabelle.ErsteSpalte(), 3);

    tabelle.Stellen = 3;
    std::vector<std::string> zeilen;
    tabelle.Store(zeilen);
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[1], "    <Stellen>3</Stellen>");
    TKinder kinder;
    kinder.werte["Stellen"] = "4";
    tabelle.Laden(kinder);
    EXPECT_EQ(tabelle.Stellen, 4);

    // Removing the first renumbers the second to column 2; renaming shows the name in its title cell.
    schaltung.Entfernen(&t1);
    schaltung.Nummerieren();
    EXPECT_EQ(tabelle.ErsteSpalte(), 2);
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.ColCount(), 3);
    EXPECT_TRUE(schaltung.Umbenennen(tabelle, "Messung"));
    EXPECT_EQ(Haupttabelle(schaltung).Gitter.Cells(2, 0), "Messung");

    auto& z = Neu<TZeitblock>(schaltung, "Z1");
    Verbinde(z, 1, tabelle, 1);
    tabelle.Init();   // a run start: the column written follows the new number
    TListe liste;
    tabelle.Ausgeben(liste);
    EXPECT_EQ(liste.zeilen, std::vector<std::string>{"Messung = <term>,  in Tabellen-Spalte 2"});
    tabelle.Trennen(1);
    tabelle.Ausgeben(liste);
    EXPECT_EQ(liste.zeilen.back(), "Messung = ,  in Tabellen-Spalte 2");
}

} // namespace

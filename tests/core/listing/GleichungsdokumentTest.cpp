// The listing document: line wrapping at the page width, pieces too wide for a page, the layout
// on the screen and on printer pages, and the plain text.

#include "TermHilfen.h"
#include "Testleinwand.h"

#include "listing/Gleichungsdokument.h"

#include <gtest/gtest.h>

using namespace sim;
using listingtest::TTestleinwand;

namespace {

class Dokument : public termtest::MitKonstanten {
protected:
    // Texts of 7-pixel characters; lines of text are 16 high (13 above the reference line).
    void Seite(int breite, int hoehe = 1000, bool druck = false) { dok.Vorbereiten(l, breite, hoehe, druck); }
    std::vector<std::size_t> Stuecke() const
    {
        std::vector<std::size_t> n;
        for (const auto& z : dok.Zeilen()) n.push_back(z.Folie->Kinder().size());
        return n;
    }
    TTestleinwand l;
    TGleichungsDokument dok;
};

using Anzahlen = std::vector<std::size_t>;

} // namespace

namespace sim {
void PrintTo(const TZeilenplatz& p, std::ostream* os) { *os << "line " << p.Zeile << " at " << p.Grundlinie; }
} // namespace sim

TEST_F(Dokument, EinStueckDasBisAnDenRandReichteKommtInDieNaechsteZeile)
{
    struct Fall { int breite, einzug; Anzahlen zeilen; };
    // Pieces of 28 pixels: a line takes one more while its right edge stays left of width - 20.
    const Fall faelle[] = {
        {100, 0, {2, 2, 1}}, {76, 0, {1, 1, 1, 1, 1}}, {77, 0, {2, 2, 1}}, {100, 20, {1, 1, 1, 1, 1}}, {300, 0, {5}},
    };
    for (const auto& f : faelle) {
        Seite(f.breite);
        dok.Einzug = f.einzug;
        for (int i = 0; i < 5; ++i) dok.Schreibe("aaaa");
        dok.NeueZeile();
        EXPECT_EQ(Stuecke(), f.zeilen) << f.breite << " " << f.einzug;
    }
}

TEST_F(Dokument, EinZuBreitesStueckWirdDurchEinenHinweisErsetzt)
{
    Seite(100);
    dok.Schreibe("F1 = ");
    dok.Schreibe(std::string(15, 'a')); // 105 pixels
    dok.NeueZeile();
    ASSERT_EQ(Stuecke(), (Anzahlen{1, 1}));
    EXPECT_EQ(dynamic_cast<const TAFolie&>(*dok.Zeilen()[1].Folie->Kinder()[0]).Text, TGleichungsDokument::ZuBreit);
    // The copied text keeps what did not fit.
    EXPECT_EQ(dok.Klartext(), "F1 = \n" + std::string(15, 'a') + "\n");

    // A piece that fits the page but not beside the margin takes a line of its own, once.
    Seite(100);
    dok.Schreibe(std::string(13, 'a')); // 91 pixels
    dok.Schreibe(std::string(13, 'a'));
    dok.NeueZeile();
    EXPECT_EQ(Stuecke(), (Anzahlen{1, 1}));

    // On a page narrower than the hint, nothing is left.
    Seite(60);
    dok.Schreibe(std::string(9, 'a'));
    EXPECT_TRUE(dok.AktuelleZeile().Kinder().empty());
}

TEST_F(Dokument, KlartextFolgtDenStueckenMitEinzug)
{
    Seite(1000);
    dok.Unterstrichen("Zeit:");
    dok.NeueZeile();
    dok.Einzug = 20;
    const TTermZeiger a = LiesTerm("x1*(x2+1)");
    const TTermZeiger d = TOperatorTerm::Neu(std::make_unique<TVariable>("d", -1), U'/', std::make_unique<TVariable>("dt", -1));
    dok.SchreibeMitTermZeile("F1 = ", a.get());
    dok.Einzug = 0;
    dok.Schreibe("D1 = ");
    dok.SchreibeTerm(d.get());
    dok.SchreibeTerm(a.get()); // two terms in a row are kept apart
    dok.SchreibeTerm(nullptr);
    dok.NeueZeile();
    const TReelleKonstante null(0);
    const TVariable t("t", -1);
    dok.Schreibe("I1 = ");
    dok.Integralzeichen(&null, &t);
    dok.SchreibeTerm(a.get());
    dok.Schreibe(" dt; ");
    dok.SchreibeZahl(1.0L / 3);
    dok.NeueZeile();
    dok.Zeichen(1068);
    dok.NeueZeile();
    EXPECT_EQ(dok.Klartext(), "Zeit:\n    F1 = x1 * (x2 + 1)\nD1 = d/dt x1 * (x2 + 1)\nI1 = ∫_0^t x1 * (x2 + 1) dt; 0.333333333333333\nΔ\n");
    // The indentation moves the line; a term keeps 2 points from what precedes it.
    EXPECT_EQ(dok.Zeilen()[1].Folie->VersatzX(), PunktZuPixel(l, 20));
    const auto& d1 = dok.Zeilen()[2].Folie->Kinder();
    EXPECT_EQ(d1[1]->Box.LinkerRand, PunktZuPixel(l, 2));

    dok.Einzug = 20;
    dok.Schreibe("x");
    dok.ZeilenLeeren();
    EXPECT_TRUE(dok.Zeilen().empty());
    EXPECT_TRUE(dok.AktuelleZeile().Kinder().empty());
    EXPECT_EQ(dok.Einzug, 0);
}

TEST_F(Dokument, UeberschriftenWachsenMitIhrerEbene)
{
    Seite(1000);
    const std::pair<int, float> ebenen[] = {{1, 20}, {2, 15}, {3, 12}, {6, 12}, {7, 10}};
    for (const auto& [ebene, groesse] : ebenen) dok.Ueberschrift(ebene, "Modell");
    ASSERT_EQ(dok.Zeilen().size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(dok.Zeilen()[i].Folie->Kinder()[0]->Schriftgroesse(), ebenen[i].second);
}

TEST_F(Dokument, DerBildschirmZeigtWasPasstDerDruckerVerteiltAufSeiten)
{
    // Text lines advance 16 + 8 points (27 pixels), empty ones the 2-millimetre minimum (8).
    EXPECT_EQ((Seite(500), dok.MinZeilenhoehe()), 8);
    auto fuellen = [&] {
        for (int i = 0; i < 7; ++i) dok.Textzeile("Zeile");
        dok.NeueZeile();
    };
    Seite(500, 100);
    fuellen();
    EXPECT_EQ(dok.Seiten(0), (std::vector<TSeite>{{{0, 29}, {1, 56}, {2, 83}}}));
    EXPECT_EQ(dok.Seiten(6), (std::vector<TSeite>{{{6, 29}, {7, 40}}}));

    Seite(500, 100, true);
    fuellen();
    // The first page starts 10 down; a line that would pass the bottom opens a page at 5.
    const std::vector<TSeite> seiten = dok.Seiten(0);
    const std::vector<TSeite> erwartet = {{{0, 34}, {1, 61}, {2, 88}}, {{3, 18}, {4, 45}, {5, 72}}, {{6, 18}, {7, 29}}};
    EXPECT_EQ(seiten, erwartet);
    l.Protokoll.clear();
    dok.Zeichnen(0);
    const std::vector<std::string> gezeichnet = {"Text 10,21 Zeile 10", "Text 10,48 Zeile 10", "Text 10,75 Zeile 10", "NeueSeite",
                                                 "Text 10,5 Zeile 10",  "Text 10,32 Zeile 10", "Text 10,59 Zeile 10", "NeueSeite",
                                                 "Text 10,5 Zeile 10"};
    EXPECT_EQ(l.Protokoll, gezeichnet);
}

TEST_F(Dokument, EineZeileHoeherAlsDieSeiteGibtKeineLeerenSeiten)
{
    Seite(500, 40, true);
    dok.Ueberschrift(1, "Titel"); // 33 high: with its advance it passes the bottom of any page
    dok.Textzeile("a");
    dok.Textzeile("b");
    const std::vector<TSeite> seiten = dok.Seiten(0);
    ASSERT_EQ(seiten.size(), 3u);
    for (const TSeite& seite : seiten) EXPECT_EQ(seite.size(), 1u);
}

// The builders at size 10 on the fixed fake surface: markup, brackets, bars, fractions, roots and
// the integral sign with limits; where their pieces land and what is drawn.

#include "Testleinwand.h"

#include "listing/Satzbausteine.h"

#include <gtest/gtest.h>

using namespace sim;
using listingtest::TTestleinwand;

namespace {

class Satzbausteine : public ::testing::Test {
protected:
    // What the foil draws with the pen at (10, 50).
    std::vector<std::string> Gezeichnet(const TFolie& f)
    {
        l.Protokoll.clear();
        TStift stift{10, 50};
        f.Malen(l, stift);
        return l.Protokoll;
    }
    TFolieZeiger Text(const std::string& t, float s = 10) { return std::make_unique<TAFolie>(l, t, s); }
    TTestleinwand l;
};

using Zeilen = std::vector<std::string>;

} // namespace

TEST_F(Satzbausteine, TextOhneGueltigeAuszeichnungBleibtEinKlartext)
{
    // No star; a star without letter and "<"; markup too short to count; a later star that would
    // be markup; an unclosed markup, which keeps its text instead of vanishing.
    for (const char* text : {"Zeit: t", "2*x", "*u<>", "a*b *u<c>", "*u<Zeit:", "In  *u<y<0> :"}) {
        const TFolieZeiger f = TextFolie(l, text, 10);
        const auto* plain = dynamic_cast<const TAFolie*>(f.get());
        ASSERT_NE(plain, nullptr) << text;
        EXPECT_EQ(plain->Text, text);
        EXPECT_EQ(f->Box.Breite, l.Textmass(text, 10).Breite) << text;
    }
}

TEST_F(Satzbausteine, UnterstreichungLiegtDickeUnterDemText)
{
    const TFolieZeiger f = TextFolie(l, "*u<Zeit:>", 10);
    // "Zeit:" is 27 wide; its bottom edge 3 below the reference line, the 3-pixel line 3 further.
    EXPECT_EQ(Gezeichnet(*f), (Zeilen{"Text 10,37 Zeit: 10", "Linie 10,56 37,56 b1"}));
    EXPECT_EQ(f->Box, TBox(13, 6, 27, 0, 3, 0, -9, 30, 6));
    EXPECT_EQ(f->Klartext().Text, "Zeit:");
}

TEST_F(Satzbausteine, IndexStehtKleinerRechtsNebenDemText)
{
    const TFolieZeiger f = TextFolie(l, "x*i<1>", 10);
    // The digit at 8 points, 3 pixels right of the x, its top edge 5 pixels above the reference line.
    EXPECT_EQ(Gezeichnet(*f), (Zeilen{"Text 10,37 x 10", "Text 20,45 1 8"}));
    const auto& kinder = dynamic_cast<const TSammelFolie&>(*f).Kinder();
    ASSERT_EQ(kinder.size(), 2u);
    EXPECT_EQ(kinder[1]->Box.Oben, PunktZuPixel(l, 4));
    EXPECT_EQ(kinder[1]->Box.LinkerRand, 7 + PunktZuPixel(l, 2));
    EXPECT_EQ(f->Klartext().Text, "x1");

    // Nested: the underline follows the indexed text's bottom edge.
    EXPECT_EQ(Gezeichnet(*TextFolie(l, "*u<x*i<1>>", 10)), (Zeilen{"Text 10,37 x 10", "Text 20,45 1 8", "Linie 10,61 26,61 b1"}));
    // Text before and after an underline, 0.3 s (4 pixels) from it; centring the line on the text
    // rounds both centres with ties to even (14.5 and 3.5), which shifts it a pixel left.
    EXPECT_EQ(Gezeichnet(*TextFolie(l, "a*u<b>c", 10)), (Zeilen{"Text 10,37 a 10", "Text 21,37 b 10", "Linie 20,56 27,56 b1", "Text 32,37 c 10"}));
}

TEST_F(Satzbausteine, FremdeAuszeichnungWirdAlsTextGezeigt)
{
    const TFolieZeiger f = TextFolie(l, "a*q<b>c*u<d>", 10);
    // "a*q<b>" is 42 wide; the rest follows without a gap and is read on.
    EXPECT_EQ(Gezeichnet(*f), (Zeilen{"Text 10,37 a*q<b> 10", "Text 52,37 c 10", "Text 63,37 d 10", "Linie 62,56 69,56 b1"}));
    EXPECT_EQ(f->Klartext().Text, "a*q<b>cd");
}

TEST_F(Satzbausteine, FensterbeschriftungMitVergleichszeichenBehaeltIhreUnterstreichung)
{
    for (const char* caption : {"y<0", "y>0", "a*u<b"}) {
        const TSammelZeiger f = UnterstrichenFolie(l, "In  ", caption, " :", 10);
        ASSERT_EQ(f->Kinder().size(), 4u) << caption; // before, caption, line, after
        EXPECT_EQ(dynamic_cast<const TAFolie&>(*f->Kinder()[1]).Text, caption);
        EXPECT_EQ(dynamic_cast<const TLinie&>(*f->Kinder()[2]).LinieDX, l.Textmass(caption, 10).Breite);
        EXPECT_EQ(f->Klartext().Text, std::string("In  ") + caption + " :");
    }
    // The same layout as the markup gives a caption without such signs.
    EXPECT_EQ(Gezeichnet(*UnterstrichenFolie(l, "In  ", "Zeit-Grafik", " :", 10)), Gezeichnet(*TextFolie(l, "In  *u<Zeit-Grafik> :", 10)));
}

TEST_F(Satzbausteine, KlammernUmschliessenDenInhaltMitIhrenBoegenNachInnen)
{
    const TSammelZeiger f = KlammerFolie(l, Text("x"), 10);
    // The content starts 2 * 0.7 s (18 pixels) in; each stroke 3 pixels (0.2 s) beyond a 3-pixel
    // bracket box, each bracket drawn inside its box, 3 pixels above and below the text's cell.
    EXPECT_EQ(Gezeichnet(*f), (Zeilen{"Text 28,37 x 10", "Linie 25,56 22,53 22,37 25,34 b1", "Linie 38,56 41,53 41,37 38,34 b1"}));
    EXPECT_EQ(f->Box.LinkerRand, 12);
    EXPECT_EQ(f->Box.Breite, 19);
    EXPECT_EQ(f->Box.Oben, 16);
    EXPECT_EQ(f->Box.Unten, 6);
    EXPECT_EQ(f->Klartext().Text, "(x)");

    const TSammelZeiger b = BetragFolie(l, Text("x"), 10);
    // A stroke's box holds its thickness above its start, so the centred strokes run 2 pixels low.
    EXPECT_EQ(Gezeichnet(*b), (Zeilen{"Text 28,37 x 10", "Linie 25,39 25,55 b1", "Linie 38,39 38,55 b1"}));
    EXPECT_EQ(b->Klartext().Text, "abs(x)");
}

TEST_F(Satzbausteine, BruchstrichIstSoBreitWieDerBreitereTeil)
{
    const TSammelZeiger f = BruchFolie(l, Text("mmm"), Text("x"));
    const auto& kinder = f->Kinder();
    ASSERT_EQ(kinder.size(), 3u);
    const auto& zaehler = *kinder[0], &nenner = *kinder[1];
    const auto& strich = dynamic_cast<const TLinie&>(*kinder[2]);
    EXPECT_EQ(strich.LinieDX, 39);
    // The bar's box centred 0.45 s (6 pixels) above the reference line, from y -8 to -5.
    EXPECT_EQ(strich.Box.Oben, 8);
    EXPECT_EQ(strich.Box.Unten, -5);
    // The numerator ends 0.1 s above the bar, the denominator starts 0.2 s below it, centred.
    EXPECT_EQ(zaehler.Box.Unten, -8 - 1);
    EXPECT_EQ(-nenner.Box.Oben, -5 + 3);
    EXPECT_EQ(nenner.Box.LinkerRand, 16);
    EXPECT_EQ(f->Box.AnfangY, -6);
    EXPECT_EQ(f->Box.EndeX, 39);
    EXPECT_EQ(f->Klartext().Text, "mmm/x");
    EXPECT_TRUE(f->Klartext().Bruch);
    EXPECT_EQ(BruchFolie(l, Text("x + 1"), Text("y"))->Klartext().Text, "(x + 1)/y");
}

TEST_F(Satzbausteine, WurzelZeigtDenGradKleinAusserBeiZwei)
{
    const TSammelZeiger dritte = WurzelFolie(l, Text("x"), 3);
    ASSERT_EQ(dritte->Kinder().size(), 3u);
    const auto& grad = dynamic_cast<const TAFolie&>(*dritte->Kinder()[2]);
    EXPECT_EQ(grad.Text, "3");
    EXPECT_EQ(grad.Schriftgroesse(), 7);
    EXPECT_EQ(dritte->Klartext().Text, "x°3");
    // The sign reaches from the radicand's bottom to 3 * 0.1 s above its top.
    const auto& zeichen = *dritte->Kinder()[0];
    EXPECT_EQ(zeichen.Box.Unten, 3);
    EXPECT_EQ(zeichen.Box.Oben, 13 + 3);

    const TSammelZeiger zweite = WurzelFolie(l, Text("x"), 2);
    EXPECT_EQ(zweite->Kinder().size(), 2u);
    EXPECT_EQ(zweite->Klartext().Text, "sqrt(x)");
    EXPECT_EQ(zweite->Box.LinkerRand, 0);
}

TEST_F(Satzbausteine, IntegralgrenzenStehenUnterUndUeberDemZeichen)
{
    const TSammelZeiger f = IntegralFolie(l, Text("0", 8), Text("t", 8), 10);
    const auto& kinder = f->Kinder();
    ASSERT_EQ(kinder.size(), 3u);
    const TBox& unten = kinder[0]->Box, &oben = kinder[1]->Box, &zeichen = kinder[2]->Box;
    const int a = PunktZuPixel(l, 2);
    EXPECT_EQ(-unten.Oben, zeichen.Unten + a);
    EXPECT_EQ(oben.Unten, -zeichen.Oben - a);
    EXPECT_EQ(unten.LinkerRand + unten.Breite / 2, zeichen.AnfangX);
    EXPECT_EQ(oben.LinkerRand + oben.Breite / 2, zeichen.EndeX);
    EXPECT_EQ(f->Box.LinkerRand, a);
    EXPECT_EQ(f->Klartext().Text, "∫_0^t");
    EXPECT_EQ(IntegralFolie(l, nullptr, nullptr, 10)->Kinder().size(), 1u);
}

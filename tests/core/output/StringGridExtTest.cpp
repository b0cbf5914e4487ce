#include "output/CalcGrid.h"
#include "output/StringGridExt.h"
#include "output/Zwischenablage.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using sim::TCalcGrid;
using sim::TStringGridExt;

const char* const vierZeilen = "a1;b1;c1;d1|a2;b2;c2;d2|a3;b3;c3;d3|a4;b4;c4;d4";

class StringGridExtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::Rueckgaengig().Vergessen();
        sim::Kopierpuffer() = {};
        sim::Zwischenablage().SetzeText("");
    }
};

TEST_F(StringGridExtTest, CellsToStrGivesBackWhatStrToCellsRead)
{
    TStringGridExt g;
    g.SetZelle(3, 3, "x");
    g.Geaendert = true;
    g.StrToCells("a1;b1;c1;d1|a2;b2;c2;d2");
    EXPECT_EQ(g.CellsToStr(), "a1;b1;c1;d1|a2;b2;c2;d2");
    EXPECT_FALSE(g.Geaendert);
    EXPECT_EQ(g.MaxColRow(), (TStringGridExt::TAusdehnung{4, 2}));

    TStringGridExt leer;
    EXPECT_EQ(leer.MaxColRow(), (TStringGridExt::TAusdehnung{0, 0}));
    EXPECT_EQ(leer.CellsToStr(), "");
}

TEST_F(StringGridExtTest, StrToCellsGrowsBeyondTheDefaultSize)
{
    TStringGridExt g;
    std::string text;
    for (int r = 0; r < 120; ++r) text += (r ? "|" : "") + std::string(30, ';') + "z";
    g.StrToCells(text);
    EXPECT_EQ(g.ColCount(), 31);
    EXPECT_EQ(g.RowCount(), 120);
    EXPECT_EQ(g.GetZelle(30, 119), "z");
}

TEST_F(StringGridExtTest, PastingAboveInsertsTheClipboardRowsAsNewRows)
{
    TStringGridExt g;
    g.StrToCells(vierZeilen);
    g.Select(1, 0, 2, 1);
    g.KopierenClick();
    EXPECT_EQ(sim::Zwischenablage().Text(), "b1\tc1\r\nb2\tc2\r\n");
    g.Select(1, 2, 1, 2);
    g.EinfuegenOberhalbClick();
    EXPECT_EQ(g.CellsToStr(), "a1;b1;c1;d1|a2;b2;c2;d2|;b1;c1;|;b2;c2;|a3;b3;c3;d3|a4;b4;c4;d4");
    EXPECT_EQ(g.RowCount(), 103);
    EXPECT_TRUE(g.Geaendert);

    g.UndoClick();
    EXPECT_EQ(g.CellsToStr(), vierZeilen);
    EXPECT_EQ(g.RowCount(), 101);
}

TEST_F(StringGridExtTest, UndoTwiceUndoesOnce)
{
    TStringGridExt g;
    g.StrToCells(vierZeilen);
    g.Select(0, 0, 0, 0);
    g.LoeschenClick();
    EXPECT_EQ(g.GetZelle(0, 0), "");
    g.UndoClick();
    EXPECT_EQ(g.GetZelle(0, 0), "a1");
    g.SetZelle(0, 0, "neu");
    g.UndoClick();
    EXPECT_EQ(g.GetZelle(0, 0), "neu");
    EXPECT_EQ(g.CellsToStr(), "neu;b1;c1;d1|a2;b2;c2;d2|a3;b3;c3;d3|a4;b4;c4;d4");
}

// Each command from the same start, what it leaves, and what undo brings back.
TEST_F(StringGridExtTest, CommandsAndTheirUndo)
{
    struct Fall {
        const char* name;
        const char* start;
        sim::TGitterRechteck auswahl;
        std::function<void(TStringGridExt&)> befehl;
        const char* danach;
        const char* nachUndo;   // nullptr: back to the start
    };
    const Fall faelle[] = {
        {"cut", vierZeilen, {1, 1, 2, 2}, &TStringGridExt::AusschneidenClick,
         "a1;b1;c1;d1|a2;;;d2|a3;;;d3|a4;b4;c4;d4", nullptr},
        {"delete selection", vierZeilen, {3, 0, 3, 3}, &TStringGridExt::LoeschenClick, "a1;b1;c1|a2;b2;c2|a3;b3;c3|a4;b4;c4", nullptr},
        {"delete all", vierZeilen, {2, 2, 2, 2}, &TStringGridExt::AllesLoeschenClick, "", nullptr},
        {"delete rows", vierZeilen, {2, 1, 2, 2}, &TStringGridExt::MarkierteZeilenEntfernenClick,
         "a1;b1;c1;d1|a4;b4;c4;d4", nullptr},
        // The grid keeps one empty row; undo gives back exactly the rows there were.
        {"delete every row", vierZeilen, {0, 0, 3, 100}, &TStringGridExt::MarkierteZeilenEntfernenClick, "", nullptr},
        {"row below", vierZeilen, {0, 1, 0, 1}, &TStringGridExt::ZeileUnterhalbEinfuegenClick,
         "a1;b1;c1;d1|a2;b2;c2;d2|;;;|a3;b3;c3;d3|a4;b4;c4;d4", nullptr},
        {"mirror vertically", vierZeilen, {0, 0, 0, 0}, &TStringGridExt::SpiegelnVertikalClick,
         "a4;b4;c4;d4|a3;b3;c3;d3|a2;b2;c2;d2|a1;b1;c1;d1", nullptr},
        {"mirror horizontally", "a1;b1;c1|a2;b2;", {0, 0, 0, 0}, &TStringGridExt::SpiegelnHorizontalClick, "c1;b1;a1|;b2;a2", nullptr},
        {"transpose", "a1;b1;c1|a2;b2;c2", {0, 0, 0, 0}, &TStringGridExt::TransponierenClick, "a1;a2|b1;b2|c1;c2", nullptr},
        // Mirroring moves the empty first row last; undo mirrors the same rows again.
        {"mirror with an empty row", ";|x;y", {0, 0, 0, 0}, &TStringGridExt::SpiegelnVertikalClick, "x;y", nullptr},
        {"select all forgets", vierZeilen, {0, 0, 0, 0},
         [](TStringGridExt& g) { g.LoeschenClick(); g.AllesAuswaehlenClick(); },
         ";b1;c1;d1|a2;b2;c2;d2|a3;b3;c3;d3|a4;b4;c4;d4", ";b1;c1;d1|a2;b2;c2;d2|a3;b3;c3;d3|a4;b4;c4;d4"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        sim::Rueckgaengig().Vergessen();
        TStringGridExt g;
        g.StrToCells(f.start);
        g.Select(f.auswahl.Left, f.auswahl.Top, f.auswahl.Right, f.auswahl.Bottom);
        f.befehl(g);
        EXPECT_EQ(g.CellsToStr(), f.danach);
        g.UndoClick();
        EXPECT_EQ(g.CellsToStr(), f.nachUndo ? f.nachUndo : f.start);
        EXPECT_EQ(g.RowCount(), 101);
    }
}

TEST_F(StringGridExtTest, ClipboardTextBecomesCells)
{
    struct Fall {
        const char* text;
        const char* ergebnis;   // pasted at (1, 1) into an empty grid
    };
    const Fall faelle[] = {
        {"1 2 3", ";;;|;1;2;3"},                     // blanks count as tabs when there is no tab
        {"1 2\t3", ";;|;1 2;3"},                    // with a tab, blanks stay
        {"a\tb\r\nc\td\r\n", ";;|;a;b|;c;d"},
        {"a\tb\nc\n", ";;|;a;b|;c;"},               // plain line feeds, rows of unequal width
        {"x", ";|;x"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        TStringGridExt g;
        sim::Zwischenablage().SetzeText(f.text);
        g.Select(1, 1, 1, 1);
        g.UeberschreibenClick();
        EXPECT_EQ(g.CellsToStr(), f.ergebnis);
        EXPECT_TRUE(g.Geaendert);
    }
}

TEST_F(StringGridExtTest, PasteGrowsTheGridAndUndoRestoresTheOverwrittenCells)
{
    TStringGridExt g(3, 3);
    g.StrToCells("a;b;c|d;e;f");
    sim::Zwischenablage().SetzeText("1\t2\r\n3\t4\r\n");
    g.Select(2, 1, 2, 1);
    g.UeberschreibenClick();
    EXPECT_EQ(g.ColCount(), 4);
    EXPECT_EQ(g.CellsToStr(), "a;b;c;|d;e;1;2|;;3;4");
    g.UndoClick();
    EXPECT_EQ(g.CellsToStr(), "a;b;c|d;e;f");
}

TEST_F(StringGridExtTest, CopyInOneGridPastesInAnother)
{
    TStringGridExt a, b;
    a.StrToCells(vierZeilen);
    a.Copy({0, 3, 1, 3});
    b.Paste(2, 0);
    EXPECT_EQ(b.CellsToStr(), ";;a4;b4");
}

TEST_F(StringGridExtTest, UndoActsOnlyInTheGridThatChanged)
{
    TStringGridExt a, b;
    a.StrToCells(vierZeilen);
    b.StrToCells("x;y|z;w");
    a.Select(0, 0, 1, 1);
    a.LoeschenClick();
    b.Select(0, 0, 0, 0);
    b.UndoClick();
    EXPECT_EQ(b.CellsToStr(), "x;y|z;w");
    a.Select(0, 0, 0, 0);
    a.UndoClick();
    EXPECT_EQ(a.CellsToStr(), vierZeilen);
}

TEST_F(StringGridExtTest, CalcGridShiftsDataBelowItsHeaders)
{
    TCalcGrid g;
    EXPECT_EQ(g.ColCount(), 31);
    EXPECT_EQ(g.RowCount(), 101);
    EXPECT_EQ(g.GetColCountExt(), 30);
    g.StrToCells("= 1 + 2;a b|x");
    EXPECT_EQ(g.Cells(1, 1), "= 1 + 2");
    EXPECT_EQ(g.Cells(1, 2), "x");
    EXPECT_EQ(g.Cells(0, 0), "");
    EXPECT_EQ(g.CellsToStr(), "= 1 + 2;a b|x;");

    EXPECT_EQ(g.Anzeigetext(1, 0), "A");
    EXPECT_EQ(g.Anzeigetext(3, 0), "C");
    EXPECT_EQ(g.Anzeigetext(0, 2), "2");
    EXPECT_EQ(g.Anzeigetext(1, 1), "1+2!");
    EXPECT_EQ(g.Anzeigetext(2, 1), "ab");
    EXPECT_EQ(g.ColWidth(0), TCalcGrid::Kopfspaltenbreite);

    // Deleting every data row and undoing it gives back the rows there were, no more.
    TCalcGrid klein(2, 3);
    klein.StrToCells("a;b|c;d|e;f");
    klein.Select(0, 0, 1, 2);
    klein.MarkierteZeilenEntfernenClick();
    EXPECT_EQ(klein.GetRowCountExt(), 1);
    klein.UndoClick();
    EXPECT_EQ(klein.GetRowCountExt(), 3);
    EXPECT_EQ(klein.CellsToStr(), "a;b|c;d|e;f");

    // Commands see data cells only: all selected is 30 x 100, the headers stay out of the copy.
    g.AllesAuswaehlenClick();
    EXPECT_EQ(g.Selection(), (sim::TGitterRechteck{1, 1, 30, 100}));
    g.SpiegelnVertikalClick();
    EXPECT_EQ(g.CellsToStr(), "x;|= 1 + 2;a b");
}

TEST_F(StringGridExtTest, AutoSizeKeepsWidthsBetweenItsBounds)
{
    sim::ZellbreiteSetzen([](const std::string& t) { return static_cast<int>(t.size()) * 10; });
    TStringGridExt g(3, 2);
    g.StrToCells("ab;" + std::string(20, 'x') + ";abcdefg");
    sim::ZellbreiteSetzen(nullptr);
    EXPECT_EQ(g.ColWidth(0), 64 - 30 + 5);   // at least the default width - 30
    EXPECT_EQ(g.ColWidth(1), 120 + 5);       // at most 120
    EXPECT_EQ(g.ColWidth(2), 70 + 5);
}

} // namespace

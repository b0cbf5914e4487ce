#include "base/Fehler.h"
#include "output/StringGridExt.h"
#include "tables/CsvDatei.h"
#include "tables/Tabellenspeichern.h"
#include "tables/Tafelgitter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace sim;

std::string FehlerVon(const std::function<void()>& aktion)
{
    try {
        aktion();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(kein Fehler)";
}

// The editor's grid holding `zeilen`, the cell (spalte, zeile) typed over with `text`.
TTafelzeilen Getippt(const TTafelzeilen& zeilen, int spalte, int zeile, const std::string& text)
{
    TStringGridExt gitter(TafelSpalten, 1);
    TafelInsGitter(gitter, zeilen);
    gitter.SetCells(spalte, zeile, text);
    TafelZelleBearbeitet(gitter, spalte, zeile);
    return TafelAusGitter(gitter);
}

const TTafelzeilen Drei = {{"]", "-oo", "0", "[", "0"}, {"[", "0", "5", "]", "x"}, {"]", "5", "oo", "[", "1"}};

} // namespace

TEST(Tafelgitter, GetippteZellenGeltenAuchFuerDenNachbarn)
{
    struct Fall {
        int spalte, zeile;
        const char* text;
        TTafelzeilen erwartet;
    };
    const Fall faelle[] = {
        // A bound or bracket is shared with the neighbouring interval.
        {1, 1, "-2", {{"]", "-oo", "-2", "[", "0"}, {"[", "-2", "5", "]", "x"}, Drei[2]}},
        {0, 1, "]", {{"]", "-oo", "0", "]", "0"}, {"]", "0", "5", "]", "x"}, Drei[2]}},
        {2, 1, "7.5", {Drei[0], {"[", "0", "7.5", "]", "x"}, {"]", "7.5", "oo", "[", "1"}}},
        {3, 1, "[", {Drei[0], {"[", "0", "5", "[", "x"}, {"[", "5", "oo", "[", "1"}}},
        {2, 1, "", {Drei[0], {"[", "0", "", "]", "x"}, {"]", "", "oo", "[", "1"}}},
        // A refused entry is marked in both cells.
        {2, 1, "fünf", {Drei[0], {"[", "0", "?", "]", "x"}, {"]", "?", "oo", "[", "1"}}},
        {0, 2, "(", {Drei[0], {"[", "0", "5", "?", "x"}, {"?", "5", "oo", "[", "1"}}},
        // The outer side of the first and last rows has no neighbour; the outer bounds stay.
        {0, 0, "[", {{"[", "-oo", "0", "[", "0"}, Drei[1], Drei[2]}},
        {0, 0, "x", {{"?", "-oo", "0", "[", "0"}, Drei[1], Drei[2]}},
        {1, 0, "3", Drei},
        {3, 2, "]", {Drei[0], Drei[1], {"]", "5", "oo", "]", "1"}}},
        {3, 2, "?!", {Drei[0], Drei[1], {"]", "5", "oo", "?", "1"}}},
        {2, 2, "9", Drei},
        {4, 1, "anything ]", {Drei[0], {"[", "0", "5", "]", "anything ]"}, Drei[2]}},
    };
    for (const Fall& c : faelle) EXPECT_EQ(Getippt(Drei, c.spalte, c.zeile, c.text), c.erwartet) << c.spalte << "," << c.zeile << " " << c.text;
}

TEST(Tafelgitter, ZeilenzahlAendern)
{
    TStringGridExt gitter(TafelSpalten, 1);
    TafelInsGitter(gitter, Drei);
    TafelZeilenzahlAendern(gitter, "4");
    EXPECT_EQ(TafelAusGitter(gitter), (TTafelzeilen{Drei[0], Drei[1], Drei[2], Drei[2]}));
    TafelZeilenzahlAendern(gitter, "1");
    EXPECT_EQ(TafelAusGitter(gitter), (TTafelzeilen{{"]", "-oo", "oo", "[", "1"}}));
    for (const char* falsch : {"0", "-3", "10001", "zwei", ""}) {
        EXPECT_EQ(FehlerVon([&] { TafelZeilenzahlAendern(gitter, falsch); }), "Die Anzahl der Intervalle muss zwischen 1 und 10000 liegen.") << falsch;
        EXPECT_EQ(gitter.RowCount(), 1);
    }
}

TEST(Tafelgitter, DateiLadenErstWennSieGelesenIst)
{
    const fs::path ordner = fs::temp_directory_path() / ("sim-tafelgitter-" + std::to_string(::getpid()));
    fs::create_directories(ordner);
    TStringGridExt gitter(TafelSpalten, 1);
    TafelInsGitter(gitter, Drei);
    const std::string csv = (ordner / "t.csv").string(), xls = (ordner / "t.xls").string();
    SaveToCSVFile(gitter, csv);
    TabelleSpeichern(gitter, xls);

    // A missing file or another extension leaves the grid as it is.
    TafelInsGitter(gitter, {Drei[0]});
    EXPECT_FALSE(GitterdateiLaden(gitter, (ordner / "t.txt").string(), TafelSpalten, 1));
    EXPECT_NE(FehlerVon([&] { GitterdateiLaden(gitter, (ordner / "fehlt.csv").string(), TafelSpalten, 1); }), "(kein Fehler)");
    EXPECT_EQ(TafelAusGitter(gitter), TTafelzeilen{Drei[0]});
    for (const std::string& datei : {csv, xls}) {
        TafelInsGitter(gitter, {Drei[0]});
        ASSERT_TRUE(GitterdateiLaden(gitter, datei, TafelSpalten, 1)) << datei;
        EXPECT_EQ(TafelAusGitter(gitter), Drei) << datei;
    }
    // Support points: two columns, at least the window's 100 rows.
    TStringGridExt punkte(2, 100);
    ASSERT_TRUE(GitterdateiLaden(punkte, csv, 2, 100));
    EXPECT_EQ(punkte.ColCount(), 2);
    EXPECT_EQ(punkte.RowCount(), 100);
    const auto zeilen = StuetzstellenZeilen(punkte);
    EXPECT_EQ(zeilen[1], (std::array<std::string, 2>{"[", "0"}));
    EXPECT_EQ(zeilen[3], (std::array<std::string, 2>{"", ""}));
    fs::remove_all(ordner);
}

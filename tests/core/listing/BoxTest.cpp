// The box algebra: concatenation, overlay and moves, on boxes with every field distinct.

#include "listing/Box.h"

#include <gtest/gtest.h>

using sim::TBox;

namespace {

// Oben 5, Unten 2, Breite 10, LinkerRand 1, Nachlauf 3 (advance 14), start (0, -4), end (14, -5).
const TBox a(5, 2, 10, 1, 3, 0, -4, 14, -5);
// Oben 8, Unten 1, Breite 6, LinkerRand 2, Nachlauf 4 (advance 12), start (0, 0), end (9, 1).
const TBox b(8, 1, 6, 2, 4, 0, 0, 9, 1);

TBox Mit(TBox box, void (TBox::*op)(const TBox&), const TBox& zweite)
{
    (box.*op)(zweite);
    return box;
}

} // namespace

TEST(Box, AnfuegenSetztDieZweiteAnDasEndeDesVorschubs)
{
    const TBox r = Mit(a, &TBox::Anfuegen, b);
    EXPECT_EQ(r, TBox(8, 2, 21, 1, 4, 0, -4, 23, 1));
    EXPECT_EQ(r.Vorschub(), a.Vorschub() + b.Vorschub());
}

TEST(Box, VereinigenLegtBeideInEinenRahmen)
{
    EXPECT_EQ(Mit(a, &TBox::Vereinigen, b), TBox(8, 2, 10, 1, 3, 0, -4, 9, 1));
    // The end point is always the second box's, the start point the receiver's.
    EXPECT_EQ(Mit(b, &TBox::Vereinigen, a), TBox(8, 2, 10, 1, 3, 0, 0, 14, -5));
    const TBox rechts(1, 1, 4, 20, 0, 0, 0, 24, 0);
    EXPECT_EQ(Mit(a, &TBox::Vereinigen, rechts), TBox(5, 2, 23, 1, 0, 0, -4, 24, 0));
}

TEST(Box, EineLeereBoxWirdZurKopie)
{
    for (auto op : {&TBox::Anfuegen, &TBox::Vereinigen}) {
        EXPECT_EQ(Mit(TBox(), op, b), b);
        // Empty means Oben + Unten + Breite = 0, also when the parts cancel.
        EXPECT_EQ(Mit(TBox(3, -3, 0, 7, 7, 1, 1, 1, 1), op, b), b);
    }
}

TEST(Box, VersetzeBewegtTinteUndPunkteNichtDieBreite)
{
    TBox r = a;
    r.Versetze(3, -2);
    EXPECT_EQ(r, TBox(7, 0, 10, 4, 3, 3, -6, 17, -7));
}

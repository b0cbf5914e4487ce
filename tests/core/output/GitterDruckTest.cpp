#include "output/GitterDruck.h"
#include "output/StringGridExt.h"

#include <gtest/gtest.h>

namespace {

TEST(GitterDruck, ColumnsRowsAndPagesFollowTheScreenSizes)
{
    sim::TStringGridExt g(5, 10);
    g.SetFixedRows(1);
    g.SetColWidth(1, 96);
    for (int r = 0; r < 7; ++r) g.SetZelle(0, r, "z" + std::to_string(r));
    g.SetZelle(2, 6, "ende");
    const sim::TDruckmasse m{600, 96};
    EXPECT_EQ(m.cm(1.5), 354);
    EXPECT_EQ(m.skaliert(64), 400);
    EXPECT_EQ(m.Strichstaerke(), 2);
    EXPECT_FALSE(sim::DruckQuerformat(g, m));

    // A page that takes 3 rows of 150 dots between its margins of 236 dots.
    const int hoehe = 2 * m.cm(1) + 3 * 150;
    const auto seiten = sim::DruckSeiten(g, m, hoehe);
    ASSERT_EQ(seiten.size(), 3u);                     // 7 rows: 3, then header + 2, header + 2
    const sim::TDruckseite& erste = seiten[0];
    ASSERT_EQ(erste.Texte.size(), 3u);
    EXPECT_EQ(erste.Texte[0].Text, "z0");
    EXPECT_EQ(erste.Texte[0].x, 354 + m.cm(0.2));
    EXPECT_EQ(erste.Texte[1].y, m.cm(1) + 150 + m.cm(0.2));
    // Vertical rules at 354, +400, +600, +400 from the top to the last row.
    const sim::TDrucklinie letzte = erste.Linien.back();
    EXPECT_EQ(letzte.x1, 354 + 400 + 600 + 400);
    EXPECT_EQ(letzte.y2, m.cm(1) + 3 * 150);

    std::vector<std::string> zweite;
    for (const auto& t : seiten[1].Texte) zweite.push_back(t.Text);
    EXPECT_EQ(zweite, (std::vector<std::string>{"z0", "z3", "z4"}));
    EXPECT_EQ(seiten[2].Texte.back().Text, "ende");

    sim::TStringGridExt breit(14, 2);
    breit.SetZelle(12, 0, "x");
    EXPECT_TRUE(sim::DruckQuerformat(breit, m));      // 354 + 13 * 400 dots > 21 cm
}

} // namespace

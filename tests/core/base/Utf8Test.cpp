// A text split into its characters, as typesetting measures them one by one.

#include "base/Utf8.h"

#include <gtest/gtest.h>

using sim::Utf8Zeichenfolge;
using Folge = std::vector<std::string>;

TEST(Utf8, ZeichenfolgeTrenntZeichenNichtBytes)
{
    EXPECT_EQ(Utf8Zeichenfolge("aΔ∫😀"), (Folge{"a", "Δ", "∫", "😀"}));
    EXPECT_EQ(Utf8Zeichenfolge(""), Folge{});
    // A stray or cut-off byte stands for itself instead of swallowing its neighbours.
    EXPECT_EQ(Utf8Zeichenfolge("a\xFF" "b"), (Folge{"a", "\xFF", "b"}));
    EXPECT_EQ(Utf8Zeichenfolge("\xE2\x88" "x"), (Folge{"\xE2", "\x88", "x"}));
}

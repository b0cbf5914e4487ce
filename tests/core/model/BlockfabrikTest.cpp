#include "model/Blockfabrik.h"
#include "Testbloecke.h"

#include <gtest/gtest.h>

using namespace sim;

namespace {
std::unique_ptr<TBauElement> NeueSumme(int x, int y, const std::string& bezeichner)
{
    auto block = std::make_unique<testbloecke::TSumme>(bezeichner);
    block->Links = x;
    block->Oben = y;
    return block;
}
} // namespace

TEST(Blockfabrik, CreatesAnEnteredTypeAndRefusesOthers)
{
    EXPECT_FALSE(BlocktypBekannt(TypEcke));
    EXPECT_FALSE(BlocktypBekannt(-1));
    EXPECT_FALSE(BlocktypBekannt(AnzahlTypen));
    EXPECT_THROW(BlockErzeugen(TypEcke, 0, 0, "E1"), EFehler);
    EXPECT_THROW(BlocktypEintragen(AnzahlTypen, &NeueSumme), EFehler);

    BlocktypEintragen(TypOperator, &NeueSumme);
    auto block = BlockErzeugen(TypOperator, 40, 80, "O7");
    EXPECT_EQ(block->Typ, TypOperator);
    EXPECT_EQ(block->Links, 40);
    EXPECT_EQ(block->Oben, 80);
    EXPECT_EQ(block->TypLabel.Bezeichner, "O7");
    BlocktypEintragen(TypOperator, nullptr);
    EXPECT_FALSE(BlocktypBekannt(TypOperator));
}

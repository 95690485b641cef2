// The game-over test of the activity: it re-tests every tray piece.
#include "tests/game/core/BoardFixture.h"

namespace gg::test {
namespace {

// Runs checkIsGameOver against trays and boards set up by hand. Each call tests the tray pieces
// afresh, updating their CanInsert and covers, and reports game over only if there are pieces and
// none fits.
class VantorActTest : public BoardFixture {
  protected:
    VantorActTest() { board->ResetPlay(false); }
};

TEST_F(VantorActTest, AnEmptyTrayIsNotOver) {
    FillAllBut({});
    EXPECT_FALSE(act->checkIsGameOver());
    EXPECT_FALSE(act->isOver());
}

TEST_F(VantorActTest, EveryTrayPieceIsRetestedAndNoneFittingEndsTheGame) {
    // Both pieces join the tray before the board fills, so their later state comes from the
    // re-test.
    CubeBinder* bar = AddPiece(CubeType::TYPE_02, 0);
    CubeBinder* dot = AddPiece(CubeType::TYPE_01, 2);
    FillAllBut({{5, 5}});
    EXPECT_FALSE(act->checkIsGameOver());
    EXPECT_FALSE(bar->CanInsert());
    EXPECT_TRUE(
        bar->GetNode()->GetChild(1)->GetComponent<CubeBlock>()->cover->GetNode()->ActiveSelf());
    EXPECT_TRUE(dot->CanInsert());
    EXPECT_FALSE(act->isOver());

    Fill(5, 5);
    EXPECT_TRUE(act->checkIsGameOver());
    EXPECT_FALSE(dot->CanInsert());
    EXPECT_TRUE(act->isOver());

    // The board is emptied but the two pieces stay in the tray, so bar can still be checked.
    board->ResetPlay(false);  // a piece fits again: covers come off
    EXPECT_FALSE(act->checkIsGameOver());
    EXPECT_TRUE(bar->CanInsert());
    EXPECT_FALSE(
        bar->GetNode()->GetChild(1)->GetComponent<CubeBlock>()->cover->GetNode()->ActiveSelf());
}

}  // namespace
}  // namespace gg::test

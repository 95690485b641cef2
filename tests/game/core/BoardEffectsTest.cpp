// The hammer, the game-over darkening and the score they add.
#include "game/framework/FrameImage.h"
#include "platform/ui/Text.h"
#include "tests/game/core/BoardFixture.h"

namespace gg::test {
namespace {

// Each test starts from a reset board and a bare 150 x 150 rect under the canvas, which plays the
// hammer's target. AimAt only moves that rect; nothing on the board changes until the test passes
// it to a hammer call.
class BoardEffectsTest : public BoardFixture {
  protected:
    BoardEffectsTest() {
        board->ResetPlay(false);
        frame = canvas->CreateChild("clearTip");
        frame->MakeRect().SetSize({150, 150});
    }
    // The target frame centred on cell (x, y).
    void AimAt(int x, int y) { frame->SetWorldPosition(Cell(x, y)->GetNode()->WorldPosition()); }
    // A tray piece that fits, covered as a game-over test that found no room
    // leaves it: the activity's next game-over test uncovers it.
    CubeBinder* StaleCoveredPiece() {
        // The board has plenty of room for this single-cell piece, so a cover put on by hand can
        // only go away if the tray is tested again. That makes it a probe for whether a hammer
        // call ran that test.
        CubeBinder* piece = AddPiece(CubeType::TYPE_01);
        piece->OnCanInsertCheck(false);
        return piece;
    }
    static bool Covered(CubeBinder* piece) {
        return piece->GetNode()
            ->GetChild(0)
            ->GetComponent<CubeBlock>()
            ->cover->GetNode()
            ->ActiveSelf();
    }

    pf::Node* frame = nullptr;
};

TEST_F(BoardEffectsTest, HammerOverEmptyCellsDoesNothing) {
    CubeBinder* piece = StaleCoveredPiece();
    Fill(0, 0);
    AimAt(6, 6);
    board->CheckHammerMove(*frame);
    EXPECT_FALSE(CoverOn(0, 0));
    int sounds = int(Mixer().History().size());
    EXPECT_EQ(board->CheckHammerOver(*frame), 0);
    EXPECT_EQ(int(Mixer().History().size()), sounds);
    EXPECT_EQ(table->scoreCurr(), 0);
    EXPECT_TRUE(Covered(piece)) << "no game-over test";
    EXPECT_EQ(Rows()[0], "2........");
}

TEST_F(BoardEffectsTest, HammerCoversThenSmashesOnlyFilledCellsUnderItsFrame) {
    CubeBinder* piece = StaleCoveredPiece();
    // The first four lie under the frame aimed at (4, 4). The last two, (4, 6) and (2, 4), sit one
    // cell past an edge, so a reach that is off by one shows up.
    for (auto [x, y] : {std::pair{3, 4}, {4, 4}, {5, 4}, {4, 3}, {4, 6}, {2, 4}}) Fill(x, y);
    Cell(3, 3)->cover->GetNode()->SetActive(true);  // an empty cell's cover is left alone
    AimAt(4, 4);                                    // reaches 75 units each way: x 3..5, y 3..5
    board->CheckHammerMove(*frame);
    for (auto [x, y] : {std::pair{3, 4}, {4, 4}, {5, 4}, {4, 3}}) EXPECT_TRUE(CoverOn(x, y));
    EXPECT_FALSE(CoverOn(4, 6));
    EXPECT_FALSE(CoverOn(2, 4));
    EXPECT_TRUE(CoverOn(3, 3));

    AimAt(4, 5);  // moving on uncovers what left the frame
    board->CheckHammerMove(*frame);
    EXPECT_FALSE(CoverOn(4, 3));
    EXPECT_TRUE(CoverOn(4, 6));

    // No CheckHammerMove follows this aim, so the release must find its targets from the frame's
    // present position. Both aims hold four filled cells, so the count alone can't tell them
    // apart; the row checks do: (4, 3) must go and (4, 6) must stay.
    AimAt(4, 4);
    EXPECT_EQ(board->CheckHammerOver(*frame), 4);
    EXPECT_EQ(Rows()[3], ".........");
    EXPECT_EQ(Rows()[4], "..2......");
    EXPECT_EQ(Rows()[6], "....2....");
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y) EXPECT_FALSE(CoverOn(x, y)) << x << "," << y;
    EXPECT_TRUE(Cell(4, 4)->anim->IsPlaying);
    EXPECT_EQ(PlayedCount("match_1"), 1);
    EXPECT_EQ(table->scoreCurr(), 4);
    EXPECT_FALSE(Covered(piece)) << "the tray was tested again";
    Step(0.5);
    EXPECT_EQ(table->lblScore->GetText(), "4");
}

TEST_F(BoardEffectsTest, GameOverDarkensFilledCellsWithinTheDuration) {
    Fill(1, 1);
    Fill(7, 2);
    board->PlayAnimGameOver(0.8f);
    EXPECT_EQ(PlayedCount("lose"), 1);
    EXPECT_TRUE(CoverOn(1, 1));
    EXPECT_TRUE(CoverOn(7, 2));
    EXPECT_FALSE(CoverOn(0, 0));
    // The covers are active at once but still nearly clear; the darkening is their alpha rising to
    // 1.
    EXPECT_LE(Cell(1, 1)->cover->GetAlpha(), 0.05f);
    Step(0.85);
    EXPECT_FLOAT_EQ(Cell(1, 1)->cover->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(Cell(7, 2)->cover->GetAlpha(), 1);
    board->ResetPlay(false);
    EXPECT_FALSE(CoverOn(1, 1));
}

TEST_F(BoardEffectsTest, ScoreAddsUpAndCountsOnTheLabel) {
    table->UpdateScore(4, false);
    table->UpdateScore(9, false);
    EXPECT_EQ(table->scoreCurr(), 13);
    Step(0.5);
    EXPECT_EQ(table->lblScore->GetText(), "13");
    // With true the score starts over: 2 replaces 13 instead of making 15, and the label shows it
    // without any time passing.
    table->UpdateScore(2, true);
    EXPECT_EQ(table->scoreCurr(), 2);
    EXPECT_EQ(table->lblScore->GetText(), "2");
}

}  // namespace
}  // namespace gg::test

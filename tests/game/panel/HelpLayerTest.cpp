// The tutorial: each step's board, piece and guide, the drop test, the
// stored progress and the resume.
#include "game/core/Config.h"
#include "game/framework/ExtNode.h"
#include "game/panel/HelpData.h"
#include "game/panel/HelpItem.h"
#include "game/progression/StoragePuzzle.h"
#include "tests/game/panel/PanelFixture.h"

namespace gg::test {
namespace {

using Board = std::vector<std::string>;

struct Step {
    Board board;  // '#' filled, '.' empty; rows from the top
    CubeType drag;
    // The accepted drop's cells plus the bonus of the lines it clears.
    int points;
};

const Step kSteps[] = {
    {{".........", ".........", ".........", "##.######", "##.######", "##.######", ".........",
      ".........", "........."},
     CubeType::TYPE_13,
     3 + 30},
    {{"..###....", "..###....", "..###....", "..###....", ".........", "..###....", "..###....",
      "..###....", "..###...."},
     CubeType::TYPE_03,
     3 + 30},
    {{"....##...", "....##...", "....##...", "....##...", "####..###", "####..###", "....##...",
      "....##...", "....##..."},
     CubeType::TYPE_10,
     4 + 60},
};

class HelpLayerTest : public PanelFixture {
  protected:
    // Starts the stored step on an empty tray, as a run reaches it.
    void StartStep(int step) {
        ExtNode::ClearChildren(act->dragLayer, true);
        Create(step);
        help->tip();
    }
    Board Pattern() const {
        Board rows = Rows();
        for (auto& row : rows)
            for (char& c : row) c = c == '.' ? '.' : '#';
        return rows;
    }
    bool ItemOn(int step) const { return help->helpItems[step]->GetNode()->ActiveSelf(); }
    bool GrayOn(int step) const { return help->helpItems[step]->gray->GetNode()->ActiveSelf(); }
    pf::Vec3 HandAt() const { return help->hand->WorldPosition(); }
    // The cell under the anchor of the tray piece held over (x, y), as the
    // activity's drop asks the board for it.
    OptGridIndex DropAt(int x, int y) {
        CubeBinder* piece = TrayPiece(0);
        HoldAnchorOver(piece, x, y);
        board->lastIndex.reset();
        return board->checkIsInsetTable(*piece, false);
    }
};

void ExpectNear(pf::Vec3 a, pf::Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(HelpLayerTest, EachStepLaysOutItsBoardDealsItsPieceAndGuidesTheHand) {
    for (int step = 0; step < Config::HELP_COUNT; ++step) {
        SCOPED_TRACE(step);
        StartStep(step);
        ASSERT_TRUE(help->GetNode()->ActiveSelf());
        HelpItem* item = help->helpItems[step];
        ExpectNear(HandAt(), item->startNode->WorldPosition());
        Frame();
        EXPECT_EQ(Pattern(), kSteps[step].board);
        ASSERT_EQ(TrayCount(), 1);
        EXPECT_EQ(TrayPiece(0)->type(), kSteps[step].drag);
        EXPECT_EQ(TrayPiece(0)->color(), "gem_01");
        ExpectNear(TrayPiece(0)->GetNode()->WorldPosition(), item->startNode->WorldPosition());
        for (int i = 0; i < Config::HELP_COUNT; ++i) {
            EXPECT_EQ(ItemOn(i), i == step);
            EXPECT_EQ(GrayOn(i), i == step);
        }
        // The hand slides to the target in 2 s and back in 2 more, looping.
        Step(2.0);
        ExpectNear(HandAt(), item->targetNode->WorldPosition());
        Step(1.0);
        EXPECT_GT((HandAt() - item->targetNode->WorldPosition()).Length(), 0.1f);
        Step(3.0);
        ExpectNear(HandAt(), item->targetNode->WorldPosition());
    }
}

// The data and the scene agree: the accepted drop clears the whole pattern
// and the hand's target frame sits on the cells the piece lands on.
TEST_F(HelpLayerTest, EachStepsTargetClearsItsLinesUnderTheGuide) {
    for (int step = 0; step < Config::HELP_COUNT; ++step) {
        SCOPED_TRACE(step);
        StartStep(step);
        Frame();
        GridIndex target = HelpData::value[step].succeedV2;
        ASSERT_EQ(DropAt(target.x, target.y), target);
        pf::Vec3 sum;
        for (CubeBlock* cell : board->tmpBlocks) sum += cell->GetNode()->WorldPosition();
        ExpectNear(sum * (1.0f / float(board->tmpBlocks.size())),
                   help->helpItems[step]->targetNode->WorldPosition());

        int before = table->scoreCurr();
        ASSERT_TRUE(Drop(TrayPiece(0), target.x, target.y));
        EXPECT_EQ(Pattern(), Board(9, "........."));
        EXPECT_EQ(table->scoreCurr() - before, kSteps[step].points);
    }
}

TEST_F(HelpLayerTest, OnlyTheTargetIsAcceptedAndTheNextStepFollowsASecondLater) {
    StartStep(0);
    Frame();
    CubeBinder* bar = TrayPiece(0);
    EXPECT_FALSE(help->onDragEnd(std::nullopt));
    EXPECT_FALSE(Drop(bar, 2, 4));  // fits, one row too low
    EXPECT_FALSE(Drop(bar, 7, 0));  // fits elsewhere
    EXPECT_FALSE(Drop(bar, 3, 3));  // does not fit
    EXPECT_EQ(Pattern(), kSteps[0].board);
    EXPECT_EQ(StoragePuzzle::GetHelpIndex(), 0);
    EXPECT_TRUE(ItemOn(0));
    EXPECT_TRUE(help->hand->ActiveSelf());

    EXPECT_TRUE(Drop(bar, 2, 3));
    EXPECT_EQ(StoragePuzzle::GetHelpIndex(), 1);
    EXPECT_FALSE(ItemOn(0));
    EXPECT_FALSE(help->hand->ActiveSelf());
    Step(0.9);
    EXPECT_FALSE(ItemOn(1));
    Step(0.2);
    EXPECT_TRUE(ItemOn(1));
    EXPECT_TRUE(help->hand->ActiveSelf());
    EXPECT_EQ(Pattern(), kSteps[1].board);
}

TEST_F(HelpLayerTest, TheLastStepEndsTheTutorialIntoTheFirstGame) {
    StartStep(2);
    Frame();
    EXPECT_FALSE(hammer->GetNode()->ActiveSelf());  // no power-ups in the tutorial
    ASSERT_TRUE(Drop(TrayPiece(0), 4, 4));
    int score = table->scoreCurr();
    EXPECT_EQ(StoragePuzzle::GetHelpIndex(), Config::HELP_COUNT);
    Step(0.9);
    EXPECT_TRUE(act->IsInHelp());
    Step(0.2);
    EXPECT_FALSE(act->IsInHelp());
    EXPECT_EQ(table->scoreCurr(), score);
    EXPECT_EQ(TrayCount(), Config::DRAG_CUBE_TYPE_COUNT);
    EXPECT_TRUE(hammer->GetNode()->ActiveSelf());
    EXPECT_TRUE(refresh->GetNode()->ActiveSelf());
}

TEST_F(HelpLayerTest, ARestartResumesAtTheStoredStepAndAFinishedTutorialNeverShows) {
    Create(2);
    EXPECT_TRUE(help->GetNode()->ActiveSelf());
    EXPECT_TRUE(act->IsInHelp());
    help->tip();
    Frame();
    EXPECT_EQ(Pattern(), kSteps[2].board);

    Create(Config::HELP_COUNT);
    EXPECT_FALSE(help->GetNode()->ActiveSelf());
    EXPECT_FALSE(act->IsInHelp());
}

}  // namespace
}  // namespace gg::test

// The activity's turn in the real scene: scoring a drop, the tutorial's
// drop, the game over with its revive, and the interstitial pacing.
#include "game/core/Config.h"
#include "game/dialogs/GameOverDlg.h"
#include "game/dialogs/ResDialog.h"
#include "game/dialogs/ReviveDlg.h"
#include "game/panel/PuzzleProp.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/game/core/GameFixture.h"

namespace gg::test {
namespace {

struct Area {
    int x0, y0, x1, y1;
};

struct DropCase {
    const char* name;
    CubeType type;
    GridIndex at;
    std::vector<Area> filled;
    int points;
    // The clear's sound, none without a clear.
    const char* sound;
    // Three lines in a game, or four and more: the board shakes.
    bool shakes;
};

class VantorActPlayTest : public GameFixture {
  protected:
    void FillAreas(const std::vector<Area>& areas) {
        for (const Area& a : areas) FillRect(a.x0, a.y0, a.x1, a.y1);
    }
    // An empty board with no dialog over it (a full award bar opens one).
    void ResetBoard() {
        DismissDialogs();
        board->ResetPlay(false);
        Step(0.1);
    }
    // Ends the game with a tray piece that fits nowhere.
    void EndGame() {
        FillRect(0, 0, 8, 8);
        DealTray({CubeType::TYPE_11});
        ASSERT_TRUE(act->checkIsGameOver());
    }
};

// With row 4 and column 4 full but for (4, 4), a single cell clears two
// lines; a 3 x 3 square in the corner clears three rows, and two columns more.
// With row 4 and column 4 full but for (4, 4), a single cell clears two
// lines; a 3 x 3 square in the corner clears three rows, and two columns
// more. Every clearing drop moves on to the next clear sound.
TEST_F(VantorActPlayTest, ADropScoresItsCellsAndTheCappedLineBonus) {
    const std::vector<Area> row4{{0, 4, 3, 4}, {5, 4, 8, 4}};
    const std::vector<Area> cross{{0, 4, 3, 4}, {5, 4, 8, 4}, {4, 0, 4, 3}, {4, 5, 4, 8}};
    const DropCase cases[] = {
        {"no line", CubeType::TYPE_01, {4, 4}, {}, 1, nullptr, false},
        {"one line", CubeType::TYPE_01, {4, 4}, row4, 1, "match_1", false},
        {"two lines", CubeType::TYPE_01, {4, 4}, cross, 11, "match_2", false},
        {"three lines", CubeType::TYPE_11, {0, 0}, {{3, 0, 8, 2}}, 39, "xiao_po_lie", true},
        {"five lines, counted as four",
         CubeType::TYPE_11,
         {0, 0},
         {{3, 0, 8, 2}, {0, 3, 1, 8}},
         69,
         "xiao_po_lie",
         true},
    };
    Boot();
    pf::Vec3 rest = frame->LocalPosition();
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetBoard();
        FillAreas(c.filled);
        DealTray({c.type, CubeType::TYPE_01, CubeType::TYPE_01});
        int before = table->scoreCurr();
        backend.Mixer().ClearHistory();
        DropOn(TrayPiece(0), c.at.x, c.at.y);
        EXPECT_EQ(TrayCount(), 2);
        EXPECT_EQ(table->scoreCurr() - before, c.points);
        int clearSounds = Played("xiao_po_lie");
        for (int i = 0; i < 6; ++i) clearSounds += Played("match_" + std::to_string(i));
        EXPECT_EQ(clearSounds, c.sound ? 1 : 0);
        if (c.sound) {
            EXPECT_EQ(Played(c.sound), 1);
        }
        Frame();
        EXPECT_EQ(frame->LocalPosition() != rest, c.shakes);
        Step(0.6);
        EXPECT_EQ(frame->LocalPosition(), rest);
        EXPECT_EQ(table->lblScore->GetText(), std::to_string(table->scoreCurr()));
    }
}

TEST_F(VantorActPlayTest, TheTutorialTakesOnlyItsTargetAndScoresThreeLinesQuietly) {
    Boot(true);
    ASSERT_TRUE(act->IsInHelp());
    EXPECT_FALSE(table->btnHammer->GetNode()->ActiveSelf());
    VantorAct::lastEliminate = -1;
    ASSERT_EQ(TrayCount(), 1);
    CubeBinder* bar = TrayPiece(0);
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->type(), CubeType::TYPE_13);
    std::vector<std::string> laid = Rows();

    DropOn(bar, 2, 4);  // it fits, but it is not the step's target
    EXPECT_EQ(Rows(), laid);
    EXPECT_EQ(TrayCount(), 1);
    EXPECT_EQ(table->scoreCurr(), 0);

    DropOn(bar, 2, 3);
    EXPECT_EQ(table->scoreCurr(), 3 + 30);
    EXPECT_EQ(Played("match_1"), 1);
    EXPECT_EQ(Played("xiao_po_lie"), 0);
    EXPECT_FLOAT_EQ(table->scoreFly->GetAlpha(), 0);  // no fly-up in the tutorial
    Step(0.5);
    EXPECT_EQ(TrayCount(), 0);  // no new tray, no interstitial, no timer
    EXPECT_FLOAT_EQ(VantorAct::lastEliminate, -1);
    EXPECT_EQ(Count(Calls(), "AdInterstitialShow", "Eliminate"), 0);
    EXPECT_EQ(StoragePuzzle::GetHelpIndex(), 1);
}

TEST_F(VantorActPlayTest, TheFirstGameOverOffersARevive) {
    Boot();
    EndGame();
    EXPECT_TRUE(act->isOver());
    Step(1.2);
    EXPECT_FALSE(Showing<ReviveDlg>());
    Step(0.2);
    ASSERT_TRUE(Showing<ReviveDlg>());

    // Every cell but one is full; the revive deals from the one shape that fits.
    Cell(4, 4)->ClearBlock();
    int refreshes = StoragePuzzle::GetRefresh();
    Calls();
    ResDialog::GetDlg<ReviveDlg>()->OnBtnRevive();
    EXPECT_EQ(Count(Calls(), "AdRewardShow", "Revive"), 1);
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");  // a late repeat earns nothing more
    EXPECT_FALSE(act->isOver());
    EXPECT_EQ(StoragePuzzle::GetRefresh(), refreshes + 1);
    ASSERT_EQ(TrayCount(), 3);
    EXPECT_EQ(TrayPiece(0)->type(), CubeType::TYPE_01);
    EXPECT_TRUE(Cell(0, 0)->cover->GetNode()->ActiveSelf());
    Step(0.4);
    EXPECT_FALSE(Cell(0, 0)->cover->GetNode()->ActiveSelf());
    EXPECT_EQ(Cell(4, 4)->IsEmpty(), true);  // a revive clears nothing

    // The second game over of the game goes to the result after 1.3 s.
    Fill(4, 4);
    ASSERT_TRUE(act->checkIsGameOver());
    Step(1.2);
    EXPECT_FLOAT_EQ(act->tranTop->GetComponent<pf::CanvasGroup>()->GetAlpha(), 0);
    EXPECT_TRUE(act->isOver());
    Step(0.15);
    EXPECT_TRUE(Showing<GameOverDlg>());
    EXPECT_FALSE(Showing<ReviveDlg>());
    EXPECT_FALSE(act->isOver());
}

// Skipping leads to the result; a reward or a skip arriving afterwards, and
// a stray reward message during play, change nothing.
TEST_F(VantorActPlayTest, ADeclinedReviveIsFinal) {
    Boot();
    EndGame();
    Step(1.4);
    ResDialog::GetDlg<ReviveDlg>()->OnBtnSkip();
    EXPECT_TRUE(act->isOver());
    Step(0.4);
    EXPECT_FALSE(Showing<GameOverDlg>());
    Step(0.2);
    EXPECT_TRUE(Showing<GameOverDlg>());
    int refreshes = StoragePuzzle::GetRefresh();
    act->OnReviveOk(0.3f);
    act->OnReviveSkip();
    EXPECT_TRUE(act->isOver());
    EXPECT_EQ(StoragePuzzle::GetRefresh(), refreshes);

    act->PlayGame(true);  // what the result's play button does
    EXPECT_FALSE(act->isOver());
    EXPECT_FLOAT_EQ(act->tableLayer->LocalScale().x, 1);
    EXPECT_FLOAT_EQ(act->tableLayer->GetComponent<pf::CanvasGroup>()->GetAlpha(), 1);
    DismissDialogs();
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    act->OnReviveSkip();  // nothing offers a revive during play
    act->OnReviveOk(0.3f);
    Step(0.6);
    EXPECT_EQ(StoragePuzzle::GetRefresh(), refreshes);
    EXPECT_FLOAT_EQ(act->tableLayer->GetComponent<pf::CanvasGroup>()->GetAlpha(), 1);
    EXPECT_FALSE(Showing<GameOverDlg>());
    EndGame();  // a new game offers the revive again
    Step(1.4);
    EXPECT_TRUE(Showing<ReviveDlg>());
}

struct AdCase {
    const char* name;
    bool clears;
    float delay;
};

TEST_F(VantorActPlayTest, AnExpiredTimerRequestsOneInterstitialAfterTheDrop) {
    const AdCase cases[] = {{"clearing drop", true, 0.4f}, {"plain drop", false, 0.2f}};
    Boot();
    for (const AdCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetBoard();
        if (c.clears) FillAreas({{0, 4, 3, 4}, {5, 4, 8, 4}, {4, 0, 4, 3}, {4, 5, 4, 8}});
        DealTray({CubeType::TYPE_01, CubeType::TYPE_01, CubeType::TYPE_01});
        VantorAct::lastEliminate = -1;
        Calls();
        DropOn(TrayPiece(0), 4, 4);
        EXPECT_NEAR(VantorAct::lastEliminate, VantorAct::EliminateAdvTime, 0.1);
        double dropped = rt.clock.Time();
        DropOn(TrayPiece(0), 0, 8);  // the timer runs again: no second request
        Step(c.delay - 0.06 - (rt.clock.Time() - dropped));
        EXPECT_EQ(Count(Calls(), "AdInterstitialShow"), 0);
        Step(0.12);
        auto calls = Calls();
        EXPECT_EQ(Count(calls, "AdInterstitialShow", "Eliminate"), 1);
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(VantorActPlayTest, TheTimerCountsFixedStepsOfPlayOnly) {
    Boot();
    VantorAct::lastEliminate = 10;
    Step(1);
    EXPECT_NEAR(VantorAct::lastEliminate, 9, 0.03);
    rt.clock.SetTimeScale(0);
    Step(1);
    EXPECT_NEAR(VantorAct::lastEliminate, 9, 0.03);
    rt.clock.SetTimeScale(1);
    EndGame();
    Step(1);
    EXPECT_NEAR(VantorAct::lastEliminate, 9, 0.03);

    // A new game leaves at least the interval less five seconds.
    act->PlayGame(true);
    EXPECT_FLOAT_EQ(VantorAct::lastEliminate, 55);
    VantorAct::lastEliminate = 58;
    act->PlayGame(true);
    EXPECT_FLOAT_EQ(VantorAct::lastEliminate, 58);
}

}  // namespace
}  // namespace gg::test

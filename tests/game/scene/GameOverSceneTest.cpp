// Games played to their end through the real scene: the one revive by a
// rewarded video, its countdown, the straight way to the game-over dialog
// the second time, and a new game from there.
#include <string>
#include <vector>

#include "game/progression/AwardDlg.h"
#include "game/progression/StoragePuzzle.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class GameOverSceneTest : public SceneFixture {
  protected:
    void SetUp() override { Launch(); }
};

// The badge shows when the score beats the best from before the game (a
// fresh install's best reads 1), and not against a best it never reached.
TEST_F(GameOverSceneTest, TheGameOverDialogShowsTheRecordBadgeOnlyForANewRecord) {
    for (int best : {1, 100000}) {
        SCOPED_TRACE(best);
        Stored().DeleteAll();
        Stored().SetInt(StoragePuzzle::KEY_SCORE_BEST, best);
        Restart();
        ReachRevive();
        Tap("OnBtnSkip");
        ASSERT_TRUE(StepUntil([this] { return Showing("GameOverDlg"); }, 1));
        Step(1.5);
        bool record = State()["score"].get<int>() > best;
        EXPECT_EQ(record, best == 1);
        EXPECT_EQ(IsActive("recordBadge"), record);
    }
}

TEST_F(GameOverSceneTest, TheSameSeedPlaysTheSameGame) {
    ASSERT_TRUE(PlayUntilOver());
    Json first = State();
    Stored().DeleteAll();
    Restart();
    ASSERT_TRUE(PlayUntilOver());
    Json second = State();
    EXPECT_EQ(second["board"], first["board"]);
    EXPECT_EQ(second["score"], first["score"]);
    EXPECT_GT(first["score"].get<int>(), 30);
}

TEST_F(GameOverSceneTest, ARewardedVideoRevivesOnceAndTheSecondEndGoesStraightToGameOver) {
    ASSERT_TRUE(PlayUntilOver());
    std::vector<std::string> board = State()["board"].get<std::vector<std::string>>();
    // While the game waits for its dialog the panel and the power-ups do nothing.
    for (const char* button : {"OnBtnPause", "OnBtnReset", "btnRefresh"}) Tap(button);
    EXPECT_EQ(DragHammer(4, 4), 0);
    EXPECT_EQ(State()["board"], board);
    EXPECT_EQ(State()["hammer"], 1);
    Calls();
    ASSERT_TRUE(StepUntil([this] { return Showing("ReviveDlg"); }, 2));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"ReviveDlg"});
    EXPECT_EQ(CallsOf("AdNativeShow"), std::vector<Args>{{"Revive"}});

    // A result nobody asked for changes nothing.
    AnswerReward(true);
    EXPECT_TRUE(State()["isOver"].get<bool>());
    Tap("OnBtnRevive");
    EXPECT_EQ(CallsOf("AdRewardShow"), (std::vector<Args>{{"Revive", "Revive"}}));
    AnswerReward(false);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"ReviveDlg"});
    AnswerReward(true);
    Step(0.5);
    Json state = State();
    EXPECT_FALSE(state["isOver"].get<bool>());
    EXPECT_TRUE(state["dialogs"].empty());
    EXPECT_EQ(state["board"], board) << "a revive clears no cell";
    EXPECT_EQ(state["refresh"], 3);
    EXPECT_EQ(state["quests"][2][0], 1) << "revives";
    EXPECT_EQ(state["quests"][3][0], 1) << "videos";
    ASSERT_FALSE(state["tray"].empty());
    for (const auto& piece : state["tray"]) EXPECT_TRUE(piece["canInsert"].get<bool>());

    ASSERT_TRUE(PlayUntilOver());
    ASSERT_TRUE(StepUntil([this] { return !Dialogs().empty(); }, 2));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"GameOverDlg"});
}

TEST_F(GameOverSceneTest, PlayAgainStartsOneNewGameHoweverOftenItIsTapped) {
    ReachRevive();
    Tap("OnBtnSkip");
    ASSERT_TRUE(StepUntil([this] { return Showing("GameOverDlg"); }, 1));
    Step(1);
    Calls();
    Tap("btnPlay");
    Tap("btnPlay");
    Step(1);
    Json state = State();
    EXPECT_TRUE(state["dialogs"].empty());
    EXPECT_EQ(state["score"], 0);
    EXPECT_EQ(state["tray"].size(), 3u);
    EXPECT_EQ(state["board"][4], ".........");
    EXPECT_EQ(CallsOf("AdNativeHide").size(), 2u) << "the dialog's ad and one game start";
}

TEST_F(GameOverSceneTest, TwoQuickRestartTapsStartOneGame) {
    ASSERT_TRUE(PlayOneMove());
    Calls();
    Tap("OnBtnReset");
    ASSERT_TRUE(PlayOneMove());
    Json played = State();
    Tap("OnBtnReset");
    EXPECT_EQ(CallsOf("AdNativeHide"), std::vector<Args>{{"GameStart"}});
    EXPECT_EQ(State()["board"], played["board"]) << "the second tap came too soon";
}

// Revive offer shown at 0 s: one tick a second from 5 down to 0, the 0 held
// for a second, and the offer declined at 7 s; the game-over dialog follows.
TEST_F(GameOverSceneTest, TheReviveCountdownDeclinesAfterSevenSeconds) {
    ReachRevive();
    Step(0.5);
    for (const char* shown : {"5", "4", "3", "2", "1", "0", "0"}) {
        EXPECT_EQ(TextOf("timerLabel"), shown);
        EXPECT_TRUE(Showing("ReviveDlg"));
        Step(1);
    }
    EXPECT_FALSE(Showing("ReviveDlg"));
    Step(0.6);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"GameOverDlg"});
}

// An award bar's prize earned on the last drop opens over the offer; the
// countdown holds until the player has collected it.
TEST_F(GameOverSceneTest, APrizeShownOverTheReviveOfferHoldsItsCountdown) {
    ReachRevive();
    Step(1.5);
    ASSERT_EQ(TextOf("timerLabel"), "4");
    ASSERT_NE(AwardDlg::ShowPrize(AwardDlg::FROM_AWARD, AwardDlg::TYPE_COIN, 50), nullptr);
    Step(20);
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"ReviveDlg", "AwardDlg"}));
    EXPECT_EQ(TextOf("timerLabel"), "4");
    Back();
    Step(1);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"ReviveDlg"});
    EXPECT_EQ(TextOf("timerLabel"), "3");
}

TEST_F(GameOverSceneTest, AskingForTheVideoStopsTheCountdownFromDeclining) {
    ReachRevive();
    Tap("OnBtnRevive");
    Step(9);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"ReviveDlg"});
    EXPECT_EQ(TextOf("timerLabel"), "0");
}

}  // namespace
}  // namespace gg::test

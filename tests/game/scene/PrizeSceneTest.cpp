// Prizes through the real scene: what is earned is stored at once and the
// animations only show it, every prize is shown and paid once and in turn,
// and the power-up's arrival is a nudge of its button.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/DateUtil.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/scene/Node.h"
#include "platform/ui/UIGeometry.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class PrizeSceneTest : public SceneFixture {
  protected:
    pf::Vec2 ScreenAt(const std::string& name) {
        return pf::UIGeometry::ScreenRect(*Rt().scene.FindByName(name)).Center();
    }
};

// At the 720 x 1280 reference a canvas unit is a pixel.
TEST_F(PrizeSceneTest, ABoughtPowerUpLandsWithANudgeOfItsButton) {
    Stored().SetInt(StoragePuzzle::KEY_COIN, 500);
    Stored().SetInt(StoragePuzzle::KEY_HAMMER, 0);
    Launch();
    Step(1);  // the bars slide in
    pf::Vec2 rest = ScreenAt("btnHammer");
    Tap("btnHammer");
    Tap("OnBtnCoin");
    float farthest = 0;
    for (int frame = 0; frame < 90; ++frame) {
        Frame();
        pf::Vec2 at = ScreenAt("btnHammer");
        farthest = std::max(farthest, std::hypot(at.x - rest.x, at.y - rest.y));
    }
    EXPECT_GT(farthest, 0.5f) << "the button shakes when the icon lands";
    EXPECT_LE(farthest, 6.5f);
    EXPECT_EQ(ScreenAt("btnHammer").x, rest.x);
    EXPECT_EQ(TextIn("btnHammer", "count/num"), "x1");
}

// The bar fills on a drop and the next drop follows at once: one fill, one
// prize, paid once; the dialog is gone when collected, and the back key
// afterwards pays nothing.
TEST_F(PrizeSceneTest, OneFullBarPaysOnceHoweverQuicklyTheNextDropFollows) {
    Launch();
    Step(1);
    AwardMgr::Ins->progress = 999;
    ASSERT_TRUE(PlayOneMove());
    ASSERT_TRUE(PlayOneMove());
    EXPECT_EQ(State()["coins"], 10) << "stored when the bar filled";
    ASSERT_TRUE(StepUntil([this] { return Showing("AwardDlg"); }, 1));
    EXPECT_EQ(TextIn("AwardDlg", "Content/lblCoin/label"), "x10");
    Tap("OnBtnAward");
    Step(1);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_FALSE(IsActive("AwardDlg"));
    Back();
    Step(1);
    Json state = State();
    EXPECT_EQ(state["coins"], 10);
    EXPECT_EQ(Stored().GetInt(StoragePuzzle::KEY_PROGRESS_TOTAL, 0), 1);
    EXPECT_EQ(TextIn("CoinMgr", "label"), "10");
}

// Whatever the order of the award dialog, the game's end and a new game:
// a dialog listed as showing is on the screen, and each prize is paid once.
TEST_F(PrizeSceneTest, TheAwardDialogIsNeverAGhostAroundTheGamesEnd) {
    Launch();
    Step(1);
    int moves = 0;
    while (PlayOneMove()) {
        ++moves;
        Step(0.3);
        if (Showing("AwardDlg")) Tap("OnBtnAward");
        Step(0.5);
    }
    ASSERT_GT(moves, 3);
    // Again on the same seed: the bar fills on the drop before the last one.
    Stored().DeleteAll();
    Restart();
    Step(1);
    for (int i = 0; i < moves - 2; ++i) {
        ASSERT_TRUE(PlayOneMove());
        Step(0.3);
        if (Showing("AwardDlg")) Tap("OnBtnAward");
        Step(0.5);
    }
    int coins = State()["coins"].get<int>();
    AwardMgr::Ins->progress = 999;
    ASSERT_TRUE(PlayOneMove());
    int prize = State()["coins"].get<int>() - coins;
    EXPECT_GT(prize, 0);
    ASSERT_TRUE(PlayOneMove());
    auto listedAreShown = [this] {
        for (const std::string& name : Dialogs()) {
            pf::Node* node = Rt().scene.FindByName(name);
            if (node == nullptr || !node->ActiveInHierarchy()) return false;
        }
        return true;
    };
    ASSERT_TRUE(StepUntil([this] { return Showing("AwardDlg"); }, 1));
    Tap("OnBtnAward");
    for (double t = 0; t < 3; t += 0.1) {
        Step(0.1);
        EXPECT_TRUE(listedAreShown()) << "at " << t;
    }
    ASSERT_TRUE(StepUntil([this] { return Showing("ReviveDlg"); }, 3));
    Tap("OnBtnSkip");
    ASSERT_TRUE(StepUntil([this] { return Showing("GameOverDlg"); }, 2));
    Step(1);
    Tap("btnPlay");
    Step(1);
    EXPECT_TRUE(Dialogs().empty());
    Back();
    Step(1);
    EXPECT_EQ(State()["coins"], coins + prize);
    EXPECT_TRUE(listedAreShown());
}

// A quest's prize and the bar's prize within a moment of each other: both
// are shown, one after the other, and both are paid.
TEST_F(PrizeSceneTest, PrizesThatComeTogetherAreShownAndPaidInTurn) {
    Stored().SetInt(StoragePuzzle::KEY_DATE, DateUtil::GetCurrDayInt());
    Stored().SetInt(StoragePuzzle::QuestKey(StoragePuzzle::KEY_QUEST_PROGRESS, 1), 3);
    Launch();
    Step(1);
    AwardMgr::Ins->progress = 999;
    ASSERT_TRUE(PlayOneMove());
    Tap("OnBtnQuest");
    Tap("OnItemClick0");
    EXPECT_EQ(State()["coins"], 510) << "both stored when earned";
    Step(0.5);
    EXPECT_EQ(TextIn("AwardDlg", "Content/lblCoin/label"), "x500");
    Tap("OnBtnAward");
    ASSERT_TRUE(StepUntil([this] { return Showing("AwardDlg"); }, 1));
    EXPECT_EQ(TextIn("AwardDlg", "Content/lblCoin/label"), "x10");
    Tap("OnBtnAward");
    Step(1);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"QuestDlg"});
    EXPECT_EQ(State()["coins"], 510);
    EXPECT_EQ(TextIn("CoinMgr", "label"), "510");
}

// Killed a frame after earning, before any animation ended: the restart
// shows what was owed and what it cost.
TEST_F(PrizeSceneTest, ARestartRightAfterEarningShowsWhatWasOwed) {
    struct Case {
        const char* what;
        std::function<void()> earn;
        int coins, hammer, wheel, awardTotal;
    };
    const Case cases[] = {
        {"a hammer bought for 500 coins",
         [this] {
             Tap("btnHammer");
             Tap("OnBtnCoin");
         },
         0, 1, 5, 0},
        {"a claimed quest",
         [this] {
             Tap("OnBtnQuest");
             Tap("OnItemClick0");
         },
         1000, 0, 5, 0},
        {"a full award bar",
         [this] {
             AwardMgr::Ins->progress = 999;
             ASSERT_TRUE(PlayOneMove());
         },
         510, 0, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stored().DeleteAll();
        Stored().SetInt(StoragePuzzle::KEY_HELP_INDEX, 3);
        Stored().SetInt(StoragePuzzle::KEY_DATE, DateUtil::GetCurrDayInt());
        Stored().SetInt(StoragePuzzle::KEY_WHEEL, 5);
        Stored().SetInt(StoragePuzzle::KEY_COIN, 500);
        Stored().SetInt(StoragePuzzle::KEY_HAMMER, 0);
        Stored().SetInt(StoragePuzzle::QuestKey(StoragePuzzle::KEY_QUEST_PROGRESS, 1), 3);
        Restart();
        Step(1);
        c.earn();
        Frame();
        Restart();
        Step(1);
        Json state = State();
        EXPECT_EQ(state["coins"], c.coins);
        EXPECT_EQ(state["hammer"], c.hammer);
        EXPECT_EQ(Stored().GetInt(StoragePuzzle::KEY_PROGRESS_TOTAL, 0), c.awardTotal);
        EXPECT_EQ(TextIn("CoinMgr", "label"), std::to_string(c.coins));
        EXPECT_EQ(TextIn("btnHammer", "count/num"), "x" + std::to_string(c.hammer));
        if (c.awardTotal > 0) {
            EXPECT_EQ(state["award"], 0) << "the bar does not pay again";
        }
    }
}

// A spin is paid when it starts, and so is its prize.
TEST_F(PrizeSceneTest, ARestartDuringAWheelSpinKeepsItsPrize) {
    Launch();
    Step(1);
    Json before = State();
    Tap("OnBtnWheel");
    Tap("btnGo");
    Step(1);
    Restart();
    Step(1);
    Json after = State();
    EXPECT_EQ(after["wheel"], before["wheel"].get<int>() - 1);
    int gained = after["coins"].get<int>() - before["coins"].get<int>() +
                 after["hammer"].get<int>() - before["hammer"].get<int>() +
                 after["refresh"].get<int>() - before["refresh"].get<int>();
    EXPECT_GT(gained, 0);
}

}  // namespace
}  // namespace gg::test

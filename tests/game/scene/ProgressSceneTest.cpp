// Coins through the real scene: the award bar's payout with its dialog and
// the video double, a claimed quest, and a lucky-wheel spin paid through the
// award dialog.
#include <cmath>
#include <string>
#include <vector>

#include "game/dialogs/ResDialog.h"
#include "game/framework/DateUtil.h"
#include "game/progression/AwardDlg.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/scene/Node.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

// Earns coins and power-ups by the three routes that end in the award dialog, and checks the
// game's state against what the labels show. The bar is filled by playing, the quest is made ready
// in storage before Launch, and the wheel is spun and its prize worked out from the pointer's
// angle. A prize is collected with the dialog's button, or doubled when the host confirms a video.
class ProgressSceneTest : public SceneFixture {};

TEST_F(ProgressSceneTest, AFullAwardBarPaysThroughItsDialogAndTheVideoDoublesThePrize) {
    Launch();
    ASSERT_TRUE(PlayToPayout());
    EXPECT_EQ(TextIn("AwardDlg", "Content/lblCoin/label"), "x10");
    Step(0.5);
    EXPECT_EQ(State()["award"], 0) << "the bar empties after its payout";
    EXPECT_EQ(TextIn("AwardMgr", "label"), "0%");
    Calls();
    Tap("OnBtnVideo");
    EXPECT_EQ(CallsOf("AdRewardShow"), (std::vector<Args>{{"AwardDlg", "Video"}}));
    // The test plays the host here: the tap only asked for the video, and this answer is what
    // grants the second half of the prize.
    AnswerReward(true);
    Step(0.6);
    Json state = State();
    EXPECT_TRUE(state["dialogs"].empty());
    // 10 for the full bar and 10 more for the video.
    EXPECT_EQ(state["coins"], 20);
    EXPECT_EQ(state["quests"][3][0], 1);
    EXPECT_EQ(TextIn("CoinMgr", "label"), "20");

    // The day's second payout is 20 coins, collected once.
    ASSERT_TRUE(PlayToPayout());
    EXPECT_EQ(TextIn("AwardDlg", "Content/lblCoin/label"), "x20");
    Tap("OnBtnAward");
    Step(0.6);
    EXPECT_EQ(State()["coins"], 40);
}

TEST_F(ProgressSceneTest, AFinishedQuestIsClaimedOnceForFiveHundredCoins) {
    Stored().SetInt(StoragePuzzle::KEY_DATE, DateUtil::GetCurrDayInt());
    // Storage keys count quests from 1, while the state and the dialog's rows count from 0: key 1
    // is quests[0] and item0. A progress of 3 completes it, shown as 3/3.
    Stored().SetInt(StoragePuzzle::QuestKey(StoragePuzzle::KEY_QUEST_PROGRESS, 1), 3);
    Launch();
    EXPECT_TRUE(IsActive("redTipQuest"));
    Tap("OnBtnQuest");
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"QuestDlg"});
    EXPECT_EQ(TextIn("QuestDlg", "Content/item0/progress/text"), "3/3");
    EXPECT_EQ(TextIn("OnItemClick0", "label"), "领取");
    EXPECT_EQ(TextIn("OnItemClick1", "label"), "去完成");
    Tap("OnItemClick0");
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"QuestDlg", "AwardDlg"}));
    EXPECT_EQ(TextIn("AwardDlg", "Content/lblCoin/label"), "x500");
    Tap("OnBtnAward");
    Step(0.6);
    EXPECT_EQ(TextIn("OnItemClick0", "label"), "已领取");
    Tap("OnItemClick0");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"QuestDlg"}) << "a claimed row pays once";
    Tap("Dismiss");
    Step(0.5);
    Json state = State();
    EXPECT_TRUE(state["dialogs"].empty());
    EXPECT_EQ(state["coins"], 500);
    // The pair is the progress and the claimed mark: claiming sets the second and leaves the 3 in
    // place.
    EXPECT_EQ(state["quests"][0], (std::vector<int>{3, 1}));
    EXPECT_FALSE(IsActive("redTipQuest"));
}

TEST_F(ProgressSceneTest, AWheelSpinPaysTheSectorThePointerStopsAt) {
    Launch();
    EXPECT_TRUE(IsActive("redTipWheel"));
    Json before = State();
    Tap("OnBtnWheel");
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"WheelDlg"});
    EXPECT_EQ(TextOf("tipLast"), "剩余抽奖次数: 5次");
    Tap("btnGo");
    EXPECT_EQ(State()["wheel"], 4) << "a spin is paid when it starts";
    Back();
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"WheelDlg"}) << "the back key waits for the spin";
    ASSERT_TRUE(StepUntil([this] { return Showing("AwardDlg"); }, 6));

    float angle = Rt().scene.FindByName("pointer")->EulerZ();
    // Eight sectors of 45 degrees, counted against the pointer's angle: 315 gives 45 / 45 = sector
    // 1, and 0 gives 360 / 45 = 8, which the modulo wraps to sector 0. Rounding absorbs a small
    // error in the stopping angle.
    int sector = int(std::lround((360 - angle) / 45)) % 8;
    AwardDlg* award = ResDialog::GetDlg<AwardDlg>();
    EXPECT_EQ(award->Type(), AwardDlg::WheelAwardType[size_t(sector)]);
    EXPECT_EQ(award->Count(), AwardDlg::WheelAwardNum[size_t(sector)]);
    Tap("OnBtnAward");
    Step(1.5);
    Json after = State();
    // The dialog is closed by now but still holds the type and count of the prize it showed. Type
    // 0 is coins, 1 a hammer, and the remaining one a refresh.
    const char* field = award->Type() == 0 ? "coins" : award->Type() == 1 ? "hammer" : "refresh";
    EXPECT_EQ(after[field], before[field].get<int>() + award->Count());
    EXPECT_EQ(TextOf("tipLast"), "剩余抽奖次数: 4次");
}

}  // namespace
}  // namespace gg::test

/*
 * Checks which prize the award dialog shows for each source, and that collecting, going back or
 * watching a video pays it exactly once. Show opens a prize, waits out the entry clip and drops
 * the host calls made so far, so a test sees only what its own taps cause. Rewarded video results
 * come in as bridge messages, and they count only while the current showing has asked for one.
 */
#include "tests/game/progression/ProgressionFixture.h"

namespace gg::test {
namespace {

class AwardDlgTest : public ProgressionFixture {
  protected:
    AwardDlg* Show(int from, int type, int count) {
        AwardDlg* dlg = AwardDlg::ShowPrize(from, type, count);
        Settle();
        Calls();
        return dlg;
    }
    int VideoQuest() const { return StoragePuzzle::QuestProgressGet(QuestMgr::QUEST_VIDEO); }
};

TEST_F(AwardDlgTest, PrizeBySourceWithTheWheelTableAndItsFallback) {
    struct Case {
        int from, type, count, expectType, expectCount;
        const char* icon;
    };
    // Sources 1 and 3 use the given type and count. Source 2 with type -1 treats the count as an
    // index into the wheel table: 2 gives two hammers and 5 gives 300 coins. The indexes -1 and 8
    // lie outside the table and fall back to entry 0, one refresh.
    const Case cases[] = {
        {1, 0, 30, 0, 30, "icon_coins"},  {3, 0, 500, 0, 500, "icon_coins"},
        {3, 1, 2, 1, 2, "icon_hammer"},   {2, -1, 0, 2, 1, "icon_refresh"},
        {2, -1, 1, 0, 100, "icon_coins"}, {2, -1, 2, 1, 2, "icon_hammer"},
        {2, -1, 3, 0, 500, "icon_coins"}, {2, -1, 4, 2, 2, "icon_refresh"},
        {2, -1, 5, 0, 300, "icon_coins"}, {2, -1, 6, 1, 1, "icon_hammer"},
        {2, -1, 7, 0, 100, "icon_coins"}, {2, -1, -1, 2, 1, "icon_refresh"},
        {2, -1, 8, 2, 1, "icon_refresh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + std::to_string(c.count));
        AwardDlg* dlg = Show(c.from, c.type, c.count);
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(dlg->Type(), c.expectType);
        EXPECT_EQ(dlg->Count(), c.expectCount);
        EXPECT_EQ(dlg->lblCoin->label->GetText(), "x" + std::to_string(c.expectCount));
        EXPECT_EQ(dlg->lblCoin->icon->GetSprite()->name, c.icon);
        // The log holds the values passed in, not the prize they lead to: index 7 logs "2 - 7"
        // although the dialog shows 100 coins.
        EXPECT_TRUE(log.Contains(std::to_string(c.from) + " - " + std::to_string(c.count)));
        // Collected, so that the next prize does not wait behind this one.
        Tap(dlg->GetNode(), "OnBtnAward");
        RunSeconds(1.2f);
    }
}

TEST_F(AwardDlgTest, CollectBackAndVideoPayOnceEach) {
    struct Case {
        const char* how;
        int type, count, coins, hammers, refreshes, videos;
    };
    // A video doubles the prize, 500 coins to 1000 or 2 refreshes to 4, and counts once for the
    // video quest. Going back pays the same as collecting.
    const Case cases[] = {
        {"collect", 0, 30, 30, 0, 0, 0},  {"back", 0, 30, 30, 0, 0, 0},
        {"video", 0, 500, 1000, 0, 0, 1}, {"collect", 1, 2, 0, 2, 0, 0},
        {"video", 2, 2, 0, 0, 4, 1},      {"double tap", 0, 20, 20, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " type " + std::to_string(c.type));
        // Storage carries over between rows, so it is zeroed for each row's totals to be its own.
        StoragePuzzle::CoinSet(0);
        StoragePuzzle::QuestProgressSet(QuestMgr::QUEST_VIDEO, 0);
        StoragePuzzle::SetHammer(0);
        StoragePuzzle::SetRefresh(0);
        AwardDlg* dlg = Show(AwardDlg::FROM_QUEST, c.type, c.count);
        std::string how = c.how;
        if (how == "collect") Tap(dlg->GetNode(), "OnBtnAward");
        if (how == "back") PressBack();
        if (how == "double tap") {
            Tap(dlg->GetNode(), "OnBtnAward");
            Tap(dlg->GetNode(), "OnBtnAward");
        }
        if (how == "video") {
            Tap(dlg->GetNode(), "OnBtnVideo");
            EXPECT_EQ(Calls(), Texts{"AdRewardShow AwardDlg,Video"});
            RewardResult(0);
            EXPECT_TRUE(dlg->IsShowing()) << "a video not earned pays nothing";
            RewardResult(1);
            // The repeated result must find nothing waiting, otherwise the coins and the video
            // count would go up again.
            RewardResult(1);
        }
        RunSeconds(1.2f);
        EXPECT_FALSE(dlg->GetNode()->ActiveSelf());
        EXPECT_EQ(StoragePuzzle::CoinGet(), c.coins);
        EXPECT_EQ(StoragePuzzle::GetHammer(), c.hammers) << "after the icon's flight";
        EXPECT_EQ(StoragePuzzle::GetRefresh(), c.refreshes);
        EXPECT_EQ(VideoQuest(), c.videos);
    }
}

TEST_F(AwardDlgTest, AVideoResultThatNoShowingWaitsForChangesNothing) {
    AwardDlg* dlg = Show(AwardDlg::FROM_AWARD, 0, 10);
    Tap(dlg->GetNode(), "OnBtnVideo");
    // Collects while the video is still pending, so the result below arrives after the prize has
    // been paid.
    Tap(dlg->GetNode(), "OnBtnAward");
    RewardResult(1);
    Settle();
    EXPECT_EQ(StoragePuzzle::CoinGet(), 10) << "paid once, the late video ignored";

    // The same dialog object shows the next prize, so the old video request must not carry over.
    // The 50 coins are 10 + 40, with no doubling.
    Show(AwardDlg::FROM_AWARD, 0, 40);
    RewardResult(1);
    EXPECT_TRUE(dlg->IsShowing()) << "the new prize did not ask for a video";
    EXPECT_EQ(StoragePuzzle::CoinGet(), 50) << "the new prize, stored when granted, once";
    EXPECT_EQ(VideoQuest(), 0);
}

}  // namespace
}  // namespace gg::test

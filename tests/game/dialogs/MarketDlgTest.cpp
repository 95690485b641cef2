// The market: buying with coins or a video, and the picture of the power-up.
#include "game/dialogs/MarketDlg.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/ui/Image.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

using Args = std::vector<std::optional<std::string>>;

class MarketDlgTest : public DlgFixture {
  protected:
    // The type is set on the hidden clone before Show. SetData returns the dialog, and the clone
    // is the same one on each call while its node lives.
    MarketDlg* Open(int type) {
        MarketDlg* dlg = ResDialog::GetDlg<MarketDlg>();
        dlg->SetData(type)->Show();
        Step(0.3);  // the entry clip
        return dlg;
    }
};

TEST_F(MarketDlgTest, CoinsBuyOnePowerUpFromFiveHundred) {
    struct Case {
        int coins;
        int coinsAfter;
        int hammersAdded;
        bool toast;
    };
    // One coin short buys nothing, the exact price leaves 0, and 1200 leaves 1200 - 500 = 700.
    for (Case c : {Case{499, 499, 0, true}, Case{500, 0, 1, false}, Case{1200, 700, 1, false}}) {
        SCOPED_TRACE(c.coins);
        StoragePuzzle::CoinSet(c.coins);
        // Hammers bought in one case remain for the next, so the gain is measured from here.
        int hammers = StoragePuzzle::GetHammer();
        Open(MarketDlg::TYPE_HAMMER);
        Calls();
        Tap("OnBtnCoin");
        // Tap needs an active node, so the dialog must still be there right after a purchase. It
        // is closing by then, and the second tap must not charge again.
        Tap("OnBtnCoin");  // a quick second tap buys nothing more
        Step(1.5);         // the icon flies into its button
        EXPECT_EQ(StoragePuzzle::CoinGet(), c.coinsAfter);
        EXPECT_EQ(StoragePuzzle::GetHammer(), hammers + c.hammersAdded);
        std::vector<Args> toasts = CallsOf("AppToast");
        if (c.toast) {
            // A refusal does not block the button: both taps are answered, each with its own
            // toast.
            EXPECT_EQ(toasts, (std::vector<Args>{{"金币不足", "0"}, {"金币不足", "0"}}));
            EXPECT_TRUE(IsShowing("MarketDlg"));
            // A refused purchase leaves the dialog open, so it is closed here for the next case to
            // start from a hidden one.
            ResDialog::GetDlg<MarketDlg>()->Dismiss();
            Step(0.5);
        } else {
            EXPECT_TRUE(toasts.empty());
            EXPECT_FALSE(IsShowing("MarketDlg"));
        }
    }
}

TEST_F(MarketDlgTest, AnEarnedVideoGivesOneAndLateReportsNothing) {
    int refreshes = StoragePuzzle::GetRefresh();
    Open(MarketDlg::TYPE_REFRESH);
    Tap("OnBtnVideo");
    EXPECT_EQ(CallsOf("AdRewardShow"), (std::vector<Args>{{"Market", "Video"}}));
    // A failed video neither closes the dialog nor ends the request: the success sent next pays
    // without another tap on the button.
    Send(R"({"Method":"CbAdRewardRst","IsOk":0})");
    EXPECT_TRUE(IsShowing("MarketDlg"));
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    EXPECT_FALSE(IsShowing("MarketDlg"));
    // The same success once more, after the dialog has closed; the count below must still have
    // grown by one only.
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    Step(1.5);
    EXPECT_EQ(StoragePuzzle::GetRefresh(), refreshes + 1);
    // Quest progress starts at 0 here, so 1 means that neither the failed nor the repeated report
    // was counted.
    EXPECT_EQ(StoragePuzzle::QuestProgressGet(QuestMgr::QUEST_VIDEO), 1);

    // A video asked for in a showing that was closed pays nothing later.
    Open(MarketDlg::TYPE_REFRESH);
    Tap("OnBtnVideo");
    Tap("btnClose");
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    Step(1.5);
    // Still the one refresh from the first showing: closing the dialog ended the wait for its
    // video.
    EXPECT_EQ(StoragePuzzle::GetRefresh(), refreshes + 1);
}

TEST_F(MarketDlgTest, ThePictureFollowsThePropTypeOnItsPivot) {
    struct Case {
        int type;
        const char* sprite;
        pf::Vec2 pivot;
    };
    // The order matters. The cases share one cached clone, and type 0 selects no picture, so it
    // shows what the hammer case left; run straight after the first case it would show
    // icon_refresh.
    const Case cases[] = {{MarketDlg::TYPE_REFRESH, "icon_refresh", {0.5f, 0.5f}},
                          {MarketDlg::TYPE_HAMMER, "icon_hammer", {0.35f, 0.4f}},
                          {0, "icon_hammer", {0.35f, 0.4f}}};  // kept from the last
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MarketDlg* dlg = Open(c.type);
        ASSERT_NE(dlg->ico->GetSprite(), nullptr);
        EXPECT_EQ(dlg->ico->GetSprite()->name, c.sprite);
        // The pivot changes with the sprite while the local position has to stay at zero, so the
        // picture sits on its pivot and is not shifted to make up for it.
        EXPECT_EQ(dlg->ico->GetNode()->Rect()->Pivot(), c.pivot);
        EXPECT_EQ(dlg->ico->GetNode()->LocalPosition(), (pf::Vec3{0, 0, 0}));
        dlg->Dismiss();
        Step(0.5);
    }
}

}  // namespace
}  // namespace gg::test

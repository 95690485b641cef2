// The back key on each dialog of the game.
#include <functional>

#include "game/dialogs/MarketDlg.h"
#include "game/dialogs/VantorPauseDlg.h"
#include "game/progression/StoragePuzzle.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

using Args = std::vector<std::optional<std::string>>;
using BackKeyTest = DlgFixture;

// Runs each dialog through one sequence: reach opens it, the back key is pressed, and check looks
// at what that dialog made of the key. Whatever the outcome, the dialog must be gone afterwards
// and no other may remain.
TEST_F(BackKeyTest, EachDialogTakesTheKeyItsOwnWay) {
    struct Case {
        const char* dialog;
        std::function<void()> reach;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"ReviveDlg", [this] { ReachRevive(); },
         [this] {  // declined: the result follows
             EXPECT_TRUE(act->isOver());
             EXPECT_TRUE(StepUntil([this] { return IsShowing("GameOverDlg"); }, 1));
             // The result must be closed here, or the loop's final check for no open dialog would
             // fail.
             ResDialog::GetDlg<GameOverDlg>()->Dismiss();
         }},
        {"GameOverDlg", [this] { ReachGameOver(); },
         [this] {  // plays again
             Step(0.5);
             EXPECT_EQ(CallsOf("AppAnaly"), (std::vector<Args>{{"GameOverPlay", std::nullopt}}));
             EXPECT_FALSE(act->isOver());
         }},
        {"VantorPauseDlg",
         [this] {
             VantorAct::lastEliminate = 50;
             auto* dlg = ResDialog::GetDlg<VantorPauseDlg>();
             dlg->wallClock = [] { return 0; };
             dlg->Show();
             // The clock reads 0 when the dialog opens and 4000 when the key closes it, which is
             // credited as 4 seconds.
             dlg->wallClock = [] { return 4000; };
         },
         [this] {  // like resume: the ad hidden, the time credited
             EXPECT_EQ(CallsOf("AdNativeHide"), (std::vector<Args>{{""}}));
             // The timer loses 0.2 in the loop's step and gains 4 on closing: 50 - 0.2 + 4 = 53.8.
             EXPECT_NEAR(VantorAct::lastEliminate, 50 - 0.2f + 4, 0.1f);
         }},
        {"MarketDlg",
         [] {
             StoragePuzzle::CoinSet(900);
             ResDialog::GetDlg<MarketDlg>()->SetData(MarketDlg::TYPE_HAMMER)->Show();
         },
         [this] {  // closes, buying nothing
             Step(1);
             EXPECT_EQ(StoragePuzzle::CoinGet(), 900);
             EXPECT_EQ(CallsOf("AdNativeHide"), (std::vector<Args>{{"Market"}}));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        c.reach();
        ASSERT_TRUE(IsShowing(c.dialog));
        Step(0.2);  // time of the pause dialog's credit passes here
        // Drops the calls made while opening the dialog, so check sees only those the key caused.
        Calls();
        PressBack();
        c.check();
        EXPECT_FALSE(IsShowing(c.dialog));
        Step(1.5);
        EXPECT_TRUE(Showing().empty());
        // Starts a new game so that the next case does not inherit a finished one.
        act->PlayGame(true);
    }
}

}  // namespace
}  // namespace gg::test

// The revive offer: its countdown, the rewarded video and the host's answer.
#include "game/panel/PuzzleProp.h"
#include "game/progression/QuestMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

using Args = std::vector<std::optional<std::string>>;

constexpr const char* kEarned = R"({"Method":"CbAdRewardRst","IsOk":1})";
constexpr const char* kNotEarned = R"({"Method":"CbAdRewardRst","IsOk":0})";

class ReviveDlgTest : public DlgFixture {
  protected:
    int Refreshes() const { return table->btnRefresh->number(); }
    static int Quest(int id) { return StoragePuzzle::QuestProgressGet(id); }
};

TEST_F(ReviveDlgTest, WithoutInputTheCountdownDeclinesSevenSecondsAfterShowing) {
    ReachRevive();
    EXPECT_EQ(CallsOf("AdNativeShow"), (std::vector<Args>{{"Revive"}}));
    struct Moment {
        double at;  // seconds since the dialog showed
        const char* label;
        bool offered;
    };
    const Moment timeline[] = {{0.5, "5", true}, {1.5, "4", true}, {2.5, "3", true},
                               {3.5, "2", true}, {4.5, "1", true}, {5.5, "0", true},
                               {6.5, "0", true}, {7.5, "0", false}};
    double now = 0;
    for (const Moment& m : timeline) {
        SCOPED_TRACE(m.at);
        Step(m.at - now);
        now = m.at;
        EXPECT_EQ(TextOf("timerLabel"), m.label);
        EXPECT_EQ(IsShowing("ReviveDlg"), m.offered);
    }
    // Declined: the game stays over and its result follows.
    EXPECT_TRUE(act->isOver());
    EXPECT_TRUE(StepUntil([this] { return IsShowing("GameOverDlg"); }, 1));
    EXPECT_EQ(CallsOf("AdNativeHide"), (std::vector<Args>{{"Revive"}}));
}

TEST_F(ReviveDlgTest, AnEarnedVideoRevivesOnceAndARefusalChangesNothing) {
    ReachRevive();
    int refreshes = Refreshes();
    Step(2.5);
    ASSERT_EQ(TextOf("timerLabel"), "3");
    Tap("OnBtnRevive");
    EXPECT_EQ(CallsOf("AdRewardShow"), (std::vector<Args>{{"Revive", "Revive"}}));

    // The count goes on to "0" and stays, but no longer skips by itself.
    Step(9);
    EXPECT_EQ(TextOf("timerLabel"), "0");
    EXPECT_TRUE(IsShowing("ReviveDlg"));

    Send(kNotEarned);
    EXPECT_TRUE(IsShowing("ReviveDlg"));
    EXPECT_TRUE(act->isOver());

    Send(kEarned);
    EXPECT_FALSE(IsShowing("ReviveDlg"));
    EXPECT_FALSE(act->isOver());
    Step(1);  // covers fade, the new tray is dealt
    EXPECT_EQ(Refreshes(), refreshes + 1);
    EXPECT_EQ(Quest(QuestMgr::QUEST_VIDEO), 1);
    EXPECT_EQ(Quest(QuestMgr::QUEST_REVIVE), 1);
    EXPECT_EQ(act->dragLayer->ChildCount(), 3);

    Send(kEarned);  // a second report of the same reward
    Step(2);
    EXPECT_EQ(Refreshes(), refreshes + 1);
    EXPECT_EQ(Quest(QuestMgr::QUEST_VIDEO), 1);
    EXPECT_TRUE(Showing().empty());
}

TEST_F(ReviveDlgTest, AReportArrivingAfterTheSkipChangesNothing) {
    ReachRevive();
    int refreshes = Refreshes();
    Tap("OnBtnRevive");
    Tap("OnBtnSkip");
    Tap("OnBtnSkip");  // a second tap during the exit clip
    Send(kEarned);
    EXPECT_TRUE(act->isOver());
    EXPECT_TRUE(StepUntil([this] { return IsShowing("GameOverDlg"); }, 1));
    Step(2);
    EXPECT_EQ(Refreshes(), refreshes);
    EXPECT_EQ(Quest(QuestMgr::QUEST_VIDEO), 0);
    EXPECT_EQ(Showing(), std::vector<std::string>{"GameOverDlg"});
}

TEST_F(ReviveDlgTest, ShowingAgainRestartsTheCountdown) {
    ReviveDlg* dlg = ReachRevive();
    Step(3.5);
    dlg->Dismiss();
    Step(0.5);
    dlg->Show();
    EXPECT_EQ(TextOf("timerLabel"), "5");
    Step(1.5);
    EXPECT_EQ(TextOf("timerLabel"), "4");  // one count, not two
}

}  // namespace
}  // namespace gg::test

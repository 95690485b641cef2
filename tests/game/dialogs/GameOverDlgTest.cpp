// The result of a game: scores, the record fanfare, the interstitial and
// playing again.
#include "game/progression/StoragePuzzle.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

using Args = std::vector<std::optional<std::string>>;

class GameOverDlgTest : public DlgFixture {
  protected:
    // A game whose best score at its start was `best`, ended at `score`.
    void PlayTo(int best, int score) {
        SetScore(best);
        act->PlayGame(true);
        SetScore(score);
    }
};

TEST_F(GameOverDlgTest, ScoresAndTheRecordFanfare) {
    struct Case {
        int best;
        int score;
        bool record;
    };
    // Equal to the best first: the record case then starts from that best.
    for (Case c : {Case{100, 100, false}, Case{100, 120, true}}) {
        SCOPED_TRACE(c.score);
        PlayTo(c.best, c.score);
        int fanfares = PlayedCount("new_record");
        int scores = PlayedCount("score");
        GameOverDlg* dlg = ReachGameOver();
        EXPECT_EQ(dlg->IsNewRecord(), c.record);
        EXPECT_EQ(PlayedCount("score"), scores + 1);
        EXPECT_EQ(TextOf("maxScoreLabel"), std::to_string(StoragePuzzle::GetScoreBest()));
        Step(0.9);
        EXPECT_EQ(TextOf("scoreLabel"), std::to_string(c.score));
        EXPECT_EQ(PlayedCount("new_record"), fanfares);
        Step(0.2);
        EXPECT_EQ(PlayedCount("new_record"), fanfares + (c.record ? 1 : 0));
        Tap("btnPlay");
        Step(1);
    }
}

TEST_F(GameOverDlgTest, QuickDoubleTapsStartOneGame) {
    PlayTo(1, 40);
    ReachGameOver();
    Step(1);  // the buttons have popped in
    Calls();
    Tap("btnPlay");
    Tap("btnPlay");
    EXPECT_TRUE(IsShowing("GameOverDlg"));  // for 0.3 s the buttons shrink away
    Step(0.5);
    EXPECT_FALSE(act->isOver());
    EXPECT_EQ(table->scoreCurr(), 0);
    EXPECT_TRUE(Showing().empty());
    std::vector<pf::HostCall> calls = Calls();
    EXPECT_EQ(Of(calls, "AppAnaly"), (std::vector<Args>{{"GameOverPlay", std::nullopt}}));
    EXPECT_EQ(Of(calls, "AdNativeHide"), (std::vector<Args>{{"GameStart"}, {"GameOver"}}));
}

TEST_F(GameOverDlgTest, TheInterstitialComesWhileShownOrAfterwardsOnOppo) {
    for (bool oppo : {false, true}) {
        SCOPED_TRACE(oppo);
        act->isOppo = oppo;
        act->PlayGame(true);
        ReachGameOver();
        Calls();
        Step(0.7);
        EXPECT_TRUE(CallsOf("AdInterstitialShow").empty());
        Step(0.1);
        EXPECT_EQ(CallsOf("AdInterstitialShow"),
                  oppo ? std::vector<Args>{} : std::vector<Args>{{"ReviveSkip"}});
        Tap("btnPlay");
        Step(0.3 + 0.95);  // the dismissal, then not quite 1 s
        EXPECT_TRUE(CallsOf("AdInterstitialShow").empty());
        Step(0.1);
        EXPECT_EQ(CallsOf("AdInterstitialShow"),
                  oppo ? std::vector<Args>{{"ReviveSkip"}} : std::vector<Args>{});
    }
}

}  // namespace
}  // namespace gg::test

// The statistics through the real scene: what counts (drops, clears, power-
// ups, revives, ended and abandoned games), and the page that shows them,
// opened from the game-over dialog's trophy and from the pause dialog.
#include <string>
#include <vector>

#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

// Drives the launched game by taps, drags and waits, then reads its statistics two ways: as
// numbers under "stats" in the state, and as the text on the page's tiles. The tests compare the
// two, or compare the totals with the running game's own score and best. Stats() is a snapshot, so
// each test reads it again after an action that could change it.
class StatsSceneTest : public SceneFixture {
  protected:
    void SetUp() override { Launch(); }

    Json Stats() { return State()["stats"]; }
    std::string Tile(int index) {
        return TextIn("StatsDlg", "Content/stat" + std::to_string(index) + "/value");
    }
};

TEST_F(StatsSceneTest, PowerUpsClearsAndAnAbandonedGameCount) {
    ASSERT_TRUE(PlayOneMove());
    // DragHammer may return no value, which value_or turns into 0, so a drag that did not work and
    // one that cleared nothing both stop the test here.
    ASSERT_GT(DragHammer(0, 0).value_or(0), 0);
    Tap("btnRefresh");
    Json stats = Stats();
    EXPECT_EQ(stats["hammersUsed"], 1);
    EXPECT_EQ(stats["refreshesUsed"], 1);
    EXPECT_EQ(stats["gamesPlayed"], 0);

    Step(1);
    // The score is read before the reset, because the new game replaces it. With one game counted,
    // the average must equal that game's score.
    int score = State()["score"];
    Tap("OnBtnReset");
    Step(0.5);
    stats = Stats();
    EXPECT_EQ(stats["gamesPlayed"], 1) << "a game with a drop that a new one replaces";
    // The length counts drops: one move gives 1, and the hammer and the refresh add nothing to it.
    EXPECT_EQ(stats["longestGame"], 1);
    EXPECT_EQ(stats["averageScore"], score);

    Step(1);
    Tap("OnBtnReset");
    Step(0.5);
    EXPECT_EQ(Stats()["gamesPlayed"], 1) << "a game without a drop does not count";
}

TEST_F(StatsSceneTest, AGamePlayedToItsEndCountsOnceWithItsClears) {
    ASSERT_TRUE(PlayUntilOver());
    // The game is counted only after the revive offer has been declined, so the test goes through
    // that dialog before reading the totals.
    ASSERT_TRUE(StepUntil([this] { return Showing("ReviveDlg"); }, 2));
    Tap("OnBtnSkip");
    ASSERT_TRUE(StepUntil([this] { return Showing("GameOverDlg"); }, 2));
    Json state = State();
    Json stats = state["stats"];
    EXPECT_EQ(stats["gamesPlayed"], 1);
    EXPECT_EQ(stats["bestScore"], state["best"]);
    EXPECT_EQ(stats["averageScore"], state["score"]);
    EXPECT_GT(stats["linesCleared"].get<int>(), 0);
    EXPECT_GE(stats["biggestClear"].get<int>(), 1);
    EXPECT_GT(stats["longestGame"].get<int>(), 10);
    EXPECT_GT(stats["playSeconds"].get<double>(), 0);

    Step(1);
    Tap("btnPlay");
    Step(0.5);
    EXPECT_EQ(Stats()["gamesPlayed"], 1) << "play again does not count the ended game twice";
}

TEST_F(StatsSceneTest, TheTrophyOpensThePageAndTheBackKeyClosesIt) {
    ReachRevive();
    Tap("OnBtnSkip");
    ASSERT_TRUE(StepUntil([this] { return Showing("GameOverDlg"); }, 2));
    Step(1);
    Tap("btnRank");
    Step(0.5);
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"GameOverDlg", "StatsDlg"}));
    Json stats = Stats();
    // Tile 0 shows the games played, tile 1 the best score and tile 5 the longest game with its
    // unit, so reordering the tiles breaks these indices.
    EXPECT_EQ(Tile(0), "1");
    EXPECT_EQ(Tile(1), std::to_string(stats["bestScore"].get<int>()));
    EXPECT_EQ(Tile(5), std::to_string(stats["longestGame"].get<int>()) + "块");
    Back();
    Step(0.5);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"GameOverDlg"}) << "the game-over dialog stays";
}

TEST_F(StatsSceneTest, ThePauseDialogOpensThePageAndItsCloseButtonClosesIt) {
    Tap("OnBtnPause");
    Step(0.5);
    Tap("btnStats");
    Step(0.5);
    EXPECT_EQ(Dialogs(), (std::vector<std::string>{"VantorPauseDlg", "StatsDlg"}));
    EXPECT_EQ(Tile(0), "0");
    EXPECT_EQ(Tile(9), "0秒");
    Tap("Dismiss");
    Step(0.5);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"VantorPauseDlg"});
}

}  // namespace
}  // namespace gg::test

// The statistics over the store: the average of the latest games, the
// records that only rise, and a damaged score list that loses entries only.
#include "game/progression/PlayStats.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/store/KeyValueStore.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg {
namespace {

class PlayStatsTest : public pf::test::RuntimeFixture {};

// With no games the average must read 0 rather than come from a division by zero.
TEST_F(PlayStatsTest, AFreshInstallHasNothingYet) {
    PlayStats::Figures f = PlayStats::Read();
    EXPECT_EQ(f.gamesPlayed, 0);
    EXPECT_EQ(f.bestScore, 0);
    EXPECT_EQ(f.averageScore, 0);
    EXPECT_EQ(f.playSeconds, 0);
}

TEST_F(PlayStatsTest, TheAverageTakesTheLastTwentyGames) {
    // The scores run from 10 to 250 and the list keeps the latest 20, oldest first. So 60 is at
    // the front and the average is (60 + 250) / 2 = 155.
    for (int i = 1; i <= 25; ++i) PlayStats::OnGameEnd(i * 10, i);
    PlayStats::Figures f = PlayStats::Read();
    EXPECT_EQ(f.gamesPlayed, 25);
    EXPECT_EQ(PlayStats::RecentScores().size(), 20u);
    EXPECT_EQ(PlayStats::RecentScores().front(), 60);
    EXPECT_FLOAT_EQ(f.averageScore, 155);  // 60 .. 250
    EXPECT_EQ(f.longestGame, 25);
}

TEST_F(PlayStatsTest, RecordsOnlyRiseAndCountsAddUp) {
    PlayStats::OnClear(3);
    PlayStats::OnClear(1);
    // A clear of 0 lines changes neither the sum, 3 + 1 = 4, nor the record of 3.
    PlayStats::OnClear(0);
    PlayStats::OnGameEnd(50, 40);
    PlayStats::OnGameEnd(20, 12);
    PlayStats::OnHammer();
    PlayStats::OnRefresh();
    PlayStats::OnRefresh();
    PlayStats::OnRevive();
    PlayStats::AddPlayTime(12.5f);
    // Negative time is ignored, so the total stays 12.5.
    PlayStats::AddPlayTime(-3);
    PlayStats::Figures f = PlayStats::Read();
    EXPECT_EQ(f.linesCleared, 4);
    EXPECT_EQ(f.biggestClear, 3);
    EXPECT_EQ(f.longestGame, 40);
    EXPECT_EQ(f.hammersUsed, 1);
    EXPECT_EQ(f.refreshesUsed, 2);
    EXPECT_EQ(f.revivesUsed, 1);
    EXPECT_FLOAT_EQ(f.playSeconds, 12.5f);
}

TEST_F(PlayStatsTest, ADamagedScoreListKeepsWhatItCanRead) {
    // Only whole, non-negative numbers survive: the letter, the empty entry, -4 and 7y are
    // dropped, and 7y is not cut down to 7. The average then covers 10 and 30 alone.
    runtime.Store().SetString(PlayStats::KEY_RECENT, "10,x,,-4,30,7y");
    EXPECT_EQ(PlayStats::RecentScores(), (std::vector<int>{10, 30}));
    EXPECT_FLOAT_EQ(PlayStats::Read().averageScore, 20);
    // The next game is appended to the readable entries, so the damaged ones do not come back.
    PlayStats::OnGameEnd(50, 1);
    EXPECT_EQ(PlayStats::RecentScores(), (std::vector<int>{10, 30, 50}));
}

TEST_F(PlayStatsTest, TheBestScoreIsTheStoredOne) {
    // No game has ended here, so the figure must come from the stored best and not from the list
    // of recent scores.
    StoragePuzzle::SetScoreBest(321);
    EXPECT_EQ(PlayStats::Read().bestScore, 321);
}

}  // namespace
}  // namespace gg

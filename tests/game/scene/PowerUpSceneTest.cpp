// The hammer and the refresh through the real scene, their quest counts, and
// the market that sells one more for 500 coins.
#include <string>
#include <vector>

#include "game/progression/StoragePuzzle.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

// Filled cells within one cell of (x, y).
int FilledAround(const std::vector<std::string>& rows, int x, int y) {
    int n = 0;
    for (int j = y - 1; j <= y + 1; ++j) {
        for (int i = x - 1; i <= x + 1; ++i) {
            // Cells off the 9 x 9 board are skipped before the rows are indexed, so around the
            // corner (0, 0) only four cells are looked at. Rows are indexed by y first, and '.'
            // marks an empty cell.
            if (i >= 0 && j >= 0 && i < 9 && j < 9 && rows[size_t(j)][size_t(i)] != '.') ++n;
        }
    }
    return n;
}

class PowerUpSceneTest : public SceneFixture {};

TEST_F(PowerUpSceneTest, AHammerStrikeSmashesTheCellsUnderItsFrameAndCountsForItsQuest) {
    Launch();
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(PlayOneMove());
    Step(0.5);
    Json before = State();
    auto rows = before["board"].get<std::vector<std::string>>();
    int under = FilledAround(rows, 1, 1);
    // The four moves must have left something around (1, 1), or the strike below would prove
    // nothing.
    ASSERT_GT(under, 0);

    // Over empty cells the hammer costs nothing.
    EXPECT_EQ(DragHammer(7, 7), 0);
    EXPECT_EQ(State()["hammer"], 1);

    EXPECT_EQ(DragHammer(1, 1), under);
    EXPECT_TRUE(IsActive("animBomb"));
    Step(0.6);
    EXPECT_FALSE(IsActive("animBomb"));
    Json after = State();
    EXPECT_EQ(FilledAround(after["board"].get<std::vector<std::string>>(), 1, 1), 0);
    // Each smashed cell is worth one point, so a strike on five cells adds 5.
    EXPECT_EQ(after["score"], before["score"].get<int>() + under);
    EXPECT_EQ(after["hammer"], 0);
    EXPECT_EQ(after["quests"][0][0], 1);
    EXPECT_EQ(TextIn("btnHammer", "count/num"), "x0");
    EXPECT_TRUE(IsActive("badge"));

    // With none left the hammer only opens the market.
    EXPECT_EQ(DragHammer(1, 1), 0);
    Tap("btnHammer");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"MarketDlg"});
}

TEST_F(PowerUpSceneTest, ARefreshDealsANewTrayAndCountsForItsQuest) {
    Launch();
    ASSERT_TRUE(PlayOneMove());
    Tap("btnRefresh");
    Json state = State();
    // The move before took a piece out of the tray, so a full three shows that a new tray was
    // dealt.
    EXPECT_EQ(state["tray"].size(), 3u);
    EXPECT_EQ(state["refresh"], 1);
    EXPECT_EQ(state["quests"][1][0], 1);
    EXPECT_EQ(TextIn("btnRefresh", "count/num"), "x1");
}

struct Purchase {
    int coins;
    bool bought;
};

class MarketSceneTest : public SceneFixture, public testing::WithParamInterface<Purchase> {};

TEST_P(MarketSceneTest, OneHammerCostsFiveHundredCoins) {
    Stored().SetInt(StoragePuzzle::KEY_COIN, GetParam().coins);
    // With no hammer in stock a tap on its button opens the market. Both values are stored before
    // Launch so that the scene starts with them.
    Stored().SetInt(StoragePuzzle::KEY_HAMMER, 0);
    Launch();
    Tap("btnHammer");
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"MarketDlg"});
    // Reads off the host calls made so far, so that the toast checks below concern the purchase
    // alone.
    Calls();
    Tap("OnBtnCoin");
    Step(1.5);
    Json state = State();
    if (GetParam().bought) {
        EXPECT_TRUE(state["dialogs"].empty());
        EXPECT_EQ(state["coins"], GetParam().coins - 500);
        EXPECT_EQ(state["hammer"], 1);
        EXPECT_TRUE(CallsOf("AppToast").empty());
    } else {
        EXPECT_EQ(state["dialogs"], std::vector<std::string>{"MarketDlg"});
        EXPECT_EQ(state["coins"], GetParam().coins);
        EXPECT_EQ(state["hammer"], 0);
        EXPECT_EQ(CallsOf("AppToast"), (std::vector<Args>{{"金币不足", "0"}}));
    }
    // The counter on the screen must agree with the state either way: 0 after buying with 500
    // coins, 499 after the refusal.
    EXPECT_EQ(TextIn("CoinMgr", "label"), std::to_string(state["coins"].get<int>()));
}

// One coin short of the price and exactly the price: the two sides of the comparison.
INSTANTIATE_TEST_SUITE_P(Coins, MarketSceneTest,
                         testing::Values(Purchase{499, false}, Purchase{500, true}));

}  // namespace
}  // namespace gg::test

/*
 * Checks how a placement fills the award bar, how the label, fill and marker follow it, and how a
 * full bar pays out and empties. StartBar writes the progress and the payout count to storage and
 * runs the bar's OnCreate, so each case starts from stored state. Add then takes the blocks, the
 * cleared lines and a flag that lets a full bar pay. The payout count works both ways: a payout
 * raises it, and a higher count lowers the gain of later placements.
 */
#include "tests/game/progression/ProgressionFixture.h"

namespace gg::test {
namespace {

class AwardBarTest : public ProgressionFixture {
  protected:
    // The bar as a start-up after the daily reset would find it.
    void StartBar(int progress, int payouts) {
        StoragePuzzle::ProgressSet(progress);
        Preference::PutInt(StoragePuzzle::KEY_PROGRESS_TOTAL, payouts);
        awardBar->OnCreate();
    }
    std::string Label() const { return awardBar->label->GetText(); }
    // The dialog object outlives its dismissal, so finding it is not enough: a hidden one counts
    // as no prize.
    AwardDlg* ShowingPrize() {
        AwardDlg* dlg = Dlg<AwardDlg>();
        return dlg != nullptr && dlg->IsShowing() ? dlg : nullptr;
    }
};

TEST_F(AwardBarTest, GainByPayoutsPieceAndLines) {
    struct Case {
        int payouts, blocks, clear, progress;
        const char* logLine;
    };
    // Gain is payout factor * line factor * 10 * blocks, capped at 1000. The log line holds
    // blocks, lines, both factors and the uncapped gain: 4 payouts, 3 blocks and 2 lines give 0.5
    // * 30 * 10 * 3 = 450. Four or more lines use factor 1000, and payout counts below 0 or far
    // above 6 use the factor of the nearest end.
    const Case cases[] = {
        {0, 1, 0, 20, "1 - 0 - 2 - 1 - 20"},         {0, 4, 0, 80, "4 - 0 - 2 - 1 - 80"},
        {0, 3, 1, 600, "3 - 1 - 2 - 10 - 600"},      {6, 2, 1, 40, "2 - 1 - 0.2 - 10 - 40"},
        {4, 3, 2, 450, "3 - 2 - 0.5 - 30 - 450"},    {2, 1, 3, 600, "1 - 3 - 1 - 60 - 600"},
        {0, 1, 4, 1000, "1 - 4 - 2 - 1000 - 20000"}, {0, 2, 9, 1000, "2 - 9 - 2 - 1000 - 40000"},
        {-3, 1, 0, 20, "1 - 0 - 2 - 1 - 20"},        {40, 1, 0, 2, "1 - 0 - 0.2 - 1 - 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        StartBar(0, c.payouts);
        // With the flag false a full bar does not pay, so the rows that reach 1000 can still be
        // read.
        awardBar->Add(c.blocks, c.clear, false);
        EXPECT_EQ(awardBar->progress, c.progress);
        EXPECT_EQ(StoragePuzzle::ProgressGet(), c.progress) << "a restart keeps the bar";
        EXPECT_EQ(Label(), AwardMgr::PercentText(c.progress));
        EXPECT_TRUE(log.Contains(c.logLine));
    }
}

TEST_F(AwardBarTest, LabelAndBarFollowTheProgress) {
    const std::pair<int, const char*> labels[] = {{0, "0%"},      {5, "0.5%"},  {20, "2%"},
                                                  {125, "12.5%"}, {400, "40%"}, {1000, "100%"}};
    for (auto [progress, text] : labels) {
        StartBar(progress, 0);
        RunSeconds(0.3f);
        EXPECT_EQ(Label(), text);
        // Progress counts in thousandths: 125 is labelled 12.5% and fills 0.125 of the bar.
        EXPECT_FLOAT_EQ(awardBar->bar->GetFillAmount(), float(progress) / 1000.0f);
    }
    StartBar(0, 0);
    RunSeconds(0.3f);
    // The marker follows the fill along the 504 wide bar but is held between 35 and 470: 0 becomes
    // 35, 500 gives 252, and 504 becomes 470.
    EXPECT_FLOAT_EQ(awardBar->icon->GetNode()->LocalPosition().x, 35) << "not below 35";
    StartBar(500, 0);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(awardBar->icon->GetNode()->LocalPosition().x, 252);
    StartBar(1000, 0);
    RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(awardBar->icon->GetNode()->LocalPosition().x, 470) << "not above 470";
}

TEST_F(AwardBarTest, FullBarPaysTheDaysAwardThroughTheDialogThenEmpties) {
    StartBar(990, 6);
    awardBar->Add(3, 1, true);  // + 0.2 * 10 * 10 * 3 = 60
    EXPECT_EQ(Label(), "100%");
    EXPECT_EQ(Preference::GetInt(StoragePuzzle::KEY_PROGRESS_TOTAL, -1), 7) << "counted at once";
    RunSeconds(0.2f);
    EXPECT_EQ(ShowingPrize(), nullptr) << "the prize waits 0.25 s";
    RunSeconds(0.1f);
    AwardDlg* dlg = ShowingPrize();
    ASSERT_NE(dlg, nullptr);
    // With six payouts behind it the bar gives 50 coins, while the first payout of a day gives 10.
    EXPECT_EQ(dlg->lblCoin->label->GetText(), "x50");
    EXPECT_EQ(Calls(), Texts{"AdNativeShow Award"});
    RunSeconds(0.35f);
    EXPECT_EQ(Label(), "0%");
    EXPECT_EQ(StoragePuzzle::ProgressGet(), 0);

    Tap(dlg->GetNode(), "OnBtnAward");
    Settle();
    EXPECT_FALSE(dlg->GetNode()->ActiveSelf());
    EXPECT_EQ(StoragePuzzle::CoinGet(), 50);
    // The coins are in storage before the counter's label has finished, so the label gets extra
    // time.
    RunSeconds(0.5f);
    EXPECT_EQ(coins->label->GetText(), "50");
    EXPECT_EQ(Calls(), Texts{"AdNativeHide Award"});
}

TEST_F(AwardBarTest, TheGameEndingPlacementFillsWithoutPayingAndTheNextGamePays) {
    StartBar(900, 0);
    // 900 + 2 * 10 * 10 * 1 = 1100, capped at 1000. The bar stays full and the payout count stays
    // 0.
    awardBar->Add(1, 1, false);
    RunSeconds(1);
    EXPECT_EQ(awardBar->progress, 1000);
    EXPECT_EQ(Label(), "100%");
    EXPECT_EQ(ShowingPrize(), nullptr);
    EXPECT_EQ(Preference::GetInt(StoragePuzzle::KEY_PROGRESS_TOTAL, -1), 0);

    // The bar is already at its cap, so this placement adds nothing visible, but its flag releases
    // the payment held back before.
    awardBar->Add(1, 0, true);
    RunSeconds(0.3f);
    ASSERT_NE(ShowingPrize(), nullptr);
    EXPECT_EQ(ShowingPrize()->Count(), 10) << "the day's first payout";
    RunSeconds(0.4f);
    EXPECT_EQ(awardBar->progress, 0);
}

}  // namespace
}  // namespace gg::test

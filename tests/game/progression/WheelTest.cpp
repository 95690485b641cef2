/*
 * Spins the prize wheel through its dialog and checks payment, timing, the prize handed over and
 * the odds. A tap on the button takes one spin from storage and starts the turn; when the pointer
 * rests, the award dialog opens with the type and count of the sector beneath it. The draw itself
 * is tested apart from the animation, by calling IndexOf with chosen and random numbers.
 */
#include <cmath>

#include "game/framework/CommUtil.h"
#include "platform/core/Random.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace gg::test {
namespace {

class WheelTest : public ProgressionFixture {
  protected:
    // Overwrites the stored spins before showing the dialog, so reopening without changing the
    // count means passing the current one.
    WheelDlg* Open(int spins) {
        StoragePuzzle::WheelSet(spins);
        WheelDlg* dlg = ResDialog::ShowDlg<WheelDlg>();
        Settle();
        return dlg;
    }
    static std::string Line(int n) {
        return "剩余抽奖次数: <color=#6AFBC6>" + std::to_string(n) + "次</color>";
    }
    // The sector under a resting pointer.
    static int SectorAt(const WheelDlg* dlg) {
        float angle = dlg->pointer->GetNode()->LocalRotationZ();
        EXPECT_NEAR(std::fmod(angle, 45.0f), 0, 1e-3f) << "rests on a sector";
        // Sector i is placed at -45 * i degrees, so the angle runs against the index: a pointer at
        // 90 gives (8 - 2) % 8 = 6. The outer modulo turns the 8 of angle 0 into sector 0.
        return (8 - int(std::lround(angle / 45.0f)) % 8) % 8;
    }
};

TEST_F(WheelTest, ASpinIsPaidAtOnceTurnsUntouchableAndHandsTheSectorUnderThePointerOn) {
    WheelDlg* dlg = Open(5);
    EXPECT_EQ(dlg->tipLast->GetText(), Line(5));
    for (int i = 0; i < 8; ++i) {
        EXPECT_FLOAT_EQ(dlg->items[size_t(i)]->GetNode()->LocalRotationZ(), -45.0f * float(i));
    }
    EXPECT_EQ(dlg->items[3]->label->GetText(), "金币x500");

    Tap(dlg->GetNode(), "btnGo");
    EXPECT_TRUE(dlg->IsInPlay());
    EXPECT_EQ(StoragePuzzle::WheelGet(), 4);
    EXPECT_EQ(dlg->tipLast->GetText(), Line(4));
    Tap(dlg->GetNode(), "btnGo");
    PressBack();
    Tap(dlg->GetNode(), "Dismiss");
    EXPECT_EQ(StoragePuzzle::WheelGet(), 4) << "one spin at a time";
    EXPECT_TRUE(dlg->IsShowing()) << "neither back nor close stop a spin";
    // Just short of the 3 s minimum; the next run brings the total to 5.4 s, by when the prize
    // must be showing.
    RunSeconds(2.8f);
    EXPECT_FALSE(Dlg<AwardDlg>()->IsShowing()) << "four turns take 3 s at least";

    RunSeconds(2.6f);
    AwardDlg* prize = Dlg<AwardDlg>();
    ASSERT_TRUE(prize->IsShowing());
    EXPECT_FALSE(dlg->IsInPlay());
    int sector = SectorAt(dlg);
    EXPECT_EQ(prize->Type(), AwardDlg::WheelAwardType[size_t(sector)]);
    EXPECT_EQ(prize->Count(), AwardDlg::WheelAwardNum[size_t(sector)]);
    EXPECT_TRUE(log.Contains("wheel sector " + std::to_string(sector)));
}

TEST_F(WheelTest, FiveSpinsADayThenTheButtonIsOffAndTheDotFollowsOnClose) {
    WheelDlg* dlg = Open(5);
    for (int spin = 0; spin < 5; ++spin) {
        Tap(dlg->GetNode(), "btnGo");
        RunSeconds(5.5f);
        PressBack();  // collects the prize
        Settle();
        // Closing once midway shows the dot staying on with 4 spins left; the loop then goes on in
        // the reopened dialog.
        if (spin == 0) {
            Tap(dlg->GetNode(), "Dismiss");
            Settle();
            EXPECT_TRUE(Visible(quests->redTipWheel)) << "spins left";
            dlg = Open(StoragePuzzle::WheelGet());
        }
    }
    EXPECT_EQ(StoragePuzzle::WheelGet(), 0);
    EXPECT_EQ(dlg->tipLast->GetText(), Line(0));
    EXPECT_FALSE(dlg->btnGo->Interactable());
    Tap(dlg->GetNode(), "btnGo");
    EXPECT_FALSE(dlg->IsInPlay());
    EXPECT_EQ(StoragePuzzle::WheelGet(), 0);
    PressBack();
    Settle();
    EXPECT_FALSE(dlg->GetNode()->ActiveSelf());
    EXPECT_FALSE(Visible(quests->redTipWheel));
}

TEST_F(WheelTest, DrawBandsIncludeTheirLowerBoundAndFollowTheWeights) {
    WheelDlg* dlg = Open(0);
    // Each pair is a drawn number and its sector. A bound belongs to the band above it: 0.0999 is
    // still sector 0, 0.1 already sector 1.
    const std::pair<float, int> bands[] = {{0, 0},     {0.0999f, 0}, {0.1f, 1},  {0.2f, 1},
                                           {0.32f, 2}, {0.4f, 3},    {0.47f, 4}, {0.6f, 5},
                                           {0.75f, 6}, {0.9f, 7},    {0.999f, 7}};
    for (auto [r, sector] : bands) EXPECT_EQ(dlg->IndexOf(r), sector) << r;

    // A fixed seed makes the draws repeat, so the tolerance below cannot fail by chance on some
    // runs.
    pf::Random::Seed(7);
    int hits[8] = {};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i) {
        int sector = dlg->IndexOf(CommUtil::Random());
        // A negative index is not counted but stays in the divisor, so such draws lower the
        // shares.
        if (sector >= 0) ++hits[sector];
    }
    for (int i = 0; i < 8; ++i) {
        // Compares percentages: 4000 hits of 40000 are 10, and 0.8 points allow 320 hits either
        // way.
        EXPECT_NEAR(100.0 * hits[i] / draws, dlg->probability[size_t(i)], 0.8) << i;
    }
}

}  // namespace
}  // namespace gg::test

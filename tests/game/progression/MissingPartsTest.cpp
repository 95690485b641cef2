/*
 * Checks that a missing dialog template or sprite costs one error line and leaves the rest of the
 * progression working. Each class takes parts away before the scene is built, and each test sets
 * expectedErrors, which the fixture's TearDown compares with the errors logged.
 */
#include "tests/game/progression/ProgressionFixture.h"

namespace gg::test {
namespace {

// A registry without the award dialog's template.
class MissingTemplateTest : public ProgressionFixture {
  protected:
    std::vector<const pf::Prefab*> Templates() override {
        return {&quest->Prefab(), &wheel->Prefab()};
    }
};

TEST_F(MissingTemplateTest, APrizeWithoutTheAwardTemplateIsOneLogLineAndTheBarStillEmpties) {
    expectedErrors = 1;
    StoragePuzzle::ProgressSet(990);
    awardBar->OnCreate();
    // The gain of 200 takes 990 past the cap, so a payout is due although its dialog cannot be
    // shown.
    awardBar->Add(1, 1, true);
    RunSeconds(0.7f);
    EXPECT_TRUE(log.Contains("no template for dialog class 'AwardDlg'"));
    EXPECT_EQ(awardBar->progress, 0);
    EXPECT_EQ(StoragePuzzle::CoinGet(), 10) << "stored when earned, shown or not";
}

// Two sprites missing from the art.
class MissingSpriteTest : public ProgressionFixture {
  protected:
    void SetUp() override {
        // Must come before the base SetUp, which removes these names from the known sprites while
        // loading the manifest.
        missing = {"wheel_pointer", "icon_hammer"};
        ProgressionFixture::SetUp();
    }
};

TEST_F(MissingSpriteTest, EachMissingSpriteIsOneLogLineAndTheDialogsStillWork) {
    expectedErrors = 2;
    StoragePuzzle::WheelSet(1);
    WheelDlg* dlg = ResDialog::ShowDlg<WheelDlg>();
    Settle();
    Tap(dlg->GetNode(), "btnGo");
    RunSeconds(5.5f);
    ASSERT_TRUE(Dlg<AwardDlg>()->IsShowing());
    PressBack();
    AwardDlg::ShowPrize(AwardDlg::FROM_QUEST, AwardDlg::TYPE_HAMMER, 2);
    Settle();
    EXPECT_EQ(Dlg<AwardDlg>()->lblCoin->icon->GetSprite(), nullptr);
    EXPECT_EQ(Dlg<AwardDlg>()->lblCoin->label->GetText(), "x2");
    EXPECT_TRUE(log.Contains("wheel_pointer"));
    EXPECT_TRUE(log.Contains("icon_hammer"));
}

}  // namespace
}  // namespace gg::test

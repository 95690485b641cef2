/*
 * Checks that a dialog asks for its native ad while it is open and lifts its content clear of an
 * ad that would cover it. NativeShown plays the host's message with the ad's height, and the
 * subscriber count shows whether a dialog is still listening. The formula is tested alone first,
 * then through the three dialogs.
 */
#include "game/progression/ExtNativeAd.h"
#include "tests/game/progression/ProgressionFixture.h"

namespace gg::test {
namespace {

class NativeAdTest : public ProgressionFixture {
  protected:
    int Subscribers() const { return Veltra::VeltraBridge::Ins()->CBAdNativeShow.Count(); }
    void NativeShown(int height) {
        Send(R"({"Method":"CbAdNativeShow","Scene":"x","Width":720,"Height":)" +
             std::to_string(height) + "}");
    }
};

TEST_F(NativeAdTest, LiftFormula) {
    // y = h / S * H + (H - C) * -0.5
    EXPECT_FLOAT_EQ(ExtNativeAd::LiftY(1280, 1280, 400, 710), 115);
    // 400 / 2560 * 1280 = 200, less (1280 - 710) / 2 = 285, gives -85. The formula may go
    // negative; it is the dialog that then leaves its content in place.
    EXPECT_FLOAT_EQ(ExtNativeAd::LiftY(1280, 2560, 400, 710), -85);
    EXPECT_FLOAT_EQ(ExtNativeAd::LiftY(1600, 2400, 600, 860), 30);
    EXPECT_FLOAT_EQ(ExtNativeAd::LiftY(1280, 0, 400, 710), 0) << "no screen, no lift";
}

TEST_F(NativeAdTest, EachDialogShowsItsAdWhileActiveAndLiftsItsContentAboveIt) {
    struct Case {
        const char* scene;
        float content;
        std::function<UIDialog*()> show;
    };
    const Case cases[] = {
        {"Award", 710, [] { return AwardDlg::ShowPrize(1, 0, 10); }},
        {"Quest", 701, [] { return ResDialog::ShowDlg<QuestDlg>(); }},
        {"Wheel", 860, [] { return ResDialog::ShowDlg<WheelDlg>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        UIDialog* dlg = c.show();
        ASSERT_NE(dlg, nullptr);
        EXPECT_EQ(Calls(), Texts{std::string("AdNativeShow ") + c.scene});
        EXPECT_EQ(Subscribers(), 1);
        pf::Node* content = dlg->GetNode()->Find("Content");
        ASSERT_NE(content, nullptr);
        float margin = (1280 - c.content) / 2;
        NativeShown(int(margin) - 10);
        EXPECT_FLOAT_EQ(content->LocalPosition().y, 0) << "an ad below the content moves nothing";
        NativeShown(int(margin) + 40);
        // The message carries a whole height, so a fractional margin shortens the lift: the quest
        // content of 701 has margin 289.5, and an ad of 329 lifts it by 39.5.
        EXPECT_NEAR(content->LocalPosition().y, 40 + int(margin) - margin, 1e-3f);

        dlg->Dismiss();
        Settle();
        EXPECT_FALSE(dlg->GetNode()->ActiveSelf());
        EXPECT_EQ(Calls(), Texts{std::string("AdNativeHide ") + c.scene});
        EXPECT_EQ(Subscribers(), 0);
        // Puts the content back by hand, so that any movement after the next message could come
        // only from a dialog still listening.
        content->SetLocalPosition({0, 0, 0});
        NativeShown(600);
        EXPECT_FLOAT_EQ(content->LocalPosition().y, 0) << "a hidden dialog waits for no ad";
    }
}

}  // namespace
}  // namespace gg::test

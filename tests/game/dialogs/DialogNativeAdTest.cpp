// Every dialog's native ad: requested while the dialog is active, hidden
// after, and the lift of its panel above the ad the host reports.
#include <functional>

#include "game/dialogs/MarketDlg.h"
#include "game/dialogs/VantorPauseDlg.h"
#include "game/framework/ExtUI.h"
#include "game/progression/ExtNativeAd.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

using Args = std::vector<std::optional<std::string>>;

class DialogNativeAdTest : public DlgFixture {
  protected:
    void Report(int height) {
        Send(R"({"Method":"CbAdNativeShow","Scene":"Other","Width":720,"Height":)" +
             std::to_string(height) + "}");
    }
};

TEST_F(DialogNativeAdTest, EachDialogLiftsItsPanelAboveItsAdWhileActive) {
    struct Case {
        const char* scene;
        float contentHeight;
        const char* panel;
        std::function<UIDialog*()> show;
    };
    const Case cases[] = {
        {"Revive", 600, "Content", [] { return ResDialog::ShowDlg<ReviveDlg>(); }},
        {"GameOver", 560, "boxNode", [] { return ResDialog::ShowDlg<GameOverDlg>(); }},
        {"Market", 502, "Content", [] { return ResDialog::GetDlg<MarketDlg>()->SetData(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        UIDialog* dlg = c.show();
        if (!dlg->IsShowing()) dlg->Show();
        Step(0.3);
        EXPECT_EQ(CallsOf("AdNativeShow"), (std::vector<Args>{{c.scene}}));
        pf::Node* panel = dlg->GetNode()->FindDeep(c.panel);
        ASSERT_NE(panel, nullptr);
        pf::Vec3 rest = panel->LocalPosition();
        // y = h / S * H + (H - C) * -0.5 with S = 1280 pixels, H the dialog's height.
        float height = ExtUI::GetHeight(dlg->GetNode());
        ASSERT_EQ(height, 1280);
        Report(300);  // 300 - (1280 - C) / 2 <= 0: nothing moves
        EXPECT_EQ(panel->LocalPosition(), rest);
        Report(600);
        EXPECT_NEAR(panel->LocalPosition().y, 600 - (1280 - c.contentHeight) / 2, 1e-3f);
        EXPECT_EQ(panel->LocalPosition().x, 0);
        // Taller than the room above it: the panel stops with its ribbon on the screen.
        Report(2000);
        EXPECT_NEAR(panel->LocalPosition().y,
                    (1280 - c.contentHeight) / 2 - ExtNativeAd::kRoomAboveContent, 1e-3f);

        dlg->Dismiss();
        Step(1);
        EXPECT_EQ(CallsOf("AdNativeHide"), (std::vector<Args>{{c.scene}}));
        panel->SetLocalPosition(rest);
        Report(900);  // no longer subscribed
        EXPECT_EQ(panel->LocalPosition(), rest);
        EXPECT_TRUE(Showing().empty());
    }
}

TEST_F(DialogNativeAdTest, TheRevivePanelComesBackDownAtTheNextShowing) {
    ReviveDlg* dlg = ResDialog::ShowDlg<ReviveDlg>();
    Report(700);
    dlg->Dismiss();
    Step(0.5);
    dlg->Show();
    EXPECT_EQ(dlg->GetNode()->Find("Content")->LocalPosition(), (pf::Vec3{0, 0, 0}));
    dlg->Dismiss();
    Step(0.5);
}

TEST_F(DialogNativeAdTest, ThePauseDialogAsksForTheEmptySceneAndNeverLifts) {
    auto* dlg = ResDialog::ShowDlg<VantorPauseDlg>();
    EXPECT_EQ(CallsOf("AdNativeShow"), (std::vector<Args>{{""}}));
    pf::Vec3 rest = dlg->GetNode()->Find("Content")->LocalPosition();
    Report(900);
    EXPECT_EQ(dlg->GetNode()->Find("Content")->LocalPosition(), rest);
    Tap("OnBtnPlay");
    EXPECT_EQ(CallsOf("AdNativeHide"), (std::vector<Args>{{""}}));
}

}  // namespace
}  // namespace gg::test

// Renders each dialog over the board through the headless backend; the
// pictures go to $GEMGRID_SHOT_DIR (default: the test temp folder). The
// checks: every button of the dialog lies on the screen and is what a tap
// on its centre hits, and the panel is drawn over the dimmed board.
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "game/dialogs/MarketDlg.h"
#include "game/dialogs/VantorPauseDlg.h"
#include "game/scene/ReviveDlgTemplate.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/SpriteRegistry.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

// Adds screen and pixel helpers to the fixture: node positions become screen points for the tap
// checks, and pixel colours become one brightness to compare.
class DialogShotsTest : public DlgFixture {
  protected:
    // A variable that is set but empty counts as unset, so the pictures then go to the test temp
    // folder too.
    static std::filesystem::path ShotDir() {
        const char* dir = std::getenv("GEMGRID_SHOT_DIR");
        return dir && *dir ? dir : ::testing::TempDir();
    }
    // The result is in pixels with y counted up from the bottom edge, the same conversion Tap uses
    // for its pointer events.
    pf::Vec2 ScreenOf(const pf::Node* node) const {
        return pf::Camera::Main()->WorldToScreenPoint(node->WorldPosition()).XY();
    }
    // Weighted brightness; the weights add up to 1, so a grey keeps its own value: 0.5 in all
    // three channels gives 0.5.
    static float Luma(pf::Color c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

    void ExpectButtonsOnScreen(pf::Node* root) {
        std::vector<pf::Selectable*> buttons;
        root->GetComponentsInChildren(buttons);
        for (pf::Selectable* button : buttons) {
            if (button->GetNode() == root) continue;  // the background
            SCOPED_TRACE(button->Name());
            pf::Vec2 at = ScreenOf(button->GetNode());
            EXPECT_TRUE(at.x > 0 && at.x < 720 && at.y > 0 && at.y < 1280);
            // The raycast returns what a pointer would hit at that point. A label or picture
            // inside the button counts as the button, while anything else lying over its centre
            // fails the check.
            pf::Node* hit = rt.events.RaycastAt(at);
            EXPECT_TRUE(hit != nullptr &&
                        (hit == button->GetNode() || hit->IsChildOf(button->GetNode())));
        }
    }
};

TEST_F(DialogShotsTest, EveryDialogOverTheBoard) {
    struct Case {
        const char* file;
        std::function<UIDialog*()> show;
    };
    const Case cases[] = {
        {"revive.png", [] { return ResDialog::ShowDlg<ReviveDlg>(); }},
        {"game_over.png", [] { return ResDialog::ShowDlg<GameOverDlg>(); }},
        {"pause.png", [] { return ResDialog::ShowDlg<VantorPauseDlg>(); }},
        {"market.png",
         [] {
             // GetDlg creates the dialog without showing it, so the power-up type is in place
             // before Show runs.
             MarketDlg* dlg = ResDialog::GetDlg<MarketDlg>()->SetData(MarketDlg::TYPE_REFRESH);
             dlg->Show();
             return dlg;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        UIDialog* dlg = c.show();
        Step(1);  // entry clips and pop-ins have ended
        ASSERT_TRUE(backend.SavePng(ShotDir() / c.file));
        ExpectButtonsOnScreen(dlg->GetNode());
        pf::Vec2 centre = ScreenOf(dlg->GetNode()->Find("Content"));
        // Screen y counts up and picture rows count down, hence 1280 - y; the 40 then moves below
        // the centre. A centre at y 640 is read at row 1280 - 640 + 40 = 680.
        float panel = Luma(backend.PixelAt(int(centre.x), 1280 - int(centre.y) + 40));
        // A pixel in the corner, away from the panel, where the dimmed board shows.
        float dimmed = Luma(backend.PixelAt(8, 8));
        EXPECT_GT(panel, dimmed + 0.05f);
        // The dialog has to be gone before the next case, or it would appear in that picture and
        // could take its raycasts.
        dlg->Dismiss();
        Step(1);
    }
}

TEST_F(DialogShotsTest, TheChannelPageOverThePauseDialog) {
    ResDialog::ShowDlg<VantorPauseDlg>();
    Step(0.5);
    Tap("btnChannel");
    Step(0.5);
    ASSERT_TRUE(backend.SavePng(ShotDir() / "channel_page.png"));
    ExpectButtonsOnScreen(Find("VantorViVo"));
}

TEST_F(DialogShotsTest, AMissingSpriteIsOneErrorLineAndTheDialogStillBuilds) {
    // TearDown compares this with the error lines logged, so a second missing sprite would fail
    // the test as well.
    expectedErrors = 1;
    pf::SpriteRegistry sprites;
    // Copies the sprites the template needs, except timer_ring, into a separate registry; the
    // fixture's own registry is left as it is.
    for (const char* name :
         {"dialog_panel", "dialog_ribbon", "btn_green", "btn_gray", "icon_video"}) {
        sprites.Add(*rt.sprites.TryFind(name));
    }
    ReviveDlgTemplate revive(sprites);
    // Checked before Build: the error is logged while the template is constructed, not when a
    // dialog is made from it.
    EXPECT_TRUE(log.Contains("timer_ring"));
    std::unique_ptr<pf::Node> built = revive.Prefab().Build();
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->GetComponent<ReviveDlg>(), nullptr);
    // The node that would carry the missing picture is still built, so code that looks it up finds
    // it.
    EXPECT_NE(built->FindDeep("timerRing"), nullptr);
}

}  // namespace
}  // namespace gg::test

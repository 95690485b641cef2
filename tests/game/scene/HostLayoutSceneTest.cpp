// Host-reported sizes through the real scene: a banner or a native ad as
// tall as the host says, however absurd, leaves every button on the screen.
#include <functional>
#include <string>

#include "game/framework/UIButton.h"
#include "platform/core/Rect.h"
#include "platform/scene/Node.h"
#include "platform/ui/UIGeometry.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

// Drives a launched game through the messages an ad host sends and then measures where the buttons
// ended up. Each test sends an ad height, lets the layout settle for half a second, and has the
// lookup by name hand a node to the recursive check, which compares screen rectangles with the
// screen's bounds.
class HostLayoutSceneTest : public SceneFixture {
  protected:
    // Every active button at or below `node` lies within the screen.
    void ExpectButtonsOnScreen(pf::Node& node) {
        // An inactive node ends the walk for its whole subtree, so hidden buttons are not
        // measured.
        if (!node.ActiveInHierarchy()) return;
        if (node.GetComponent<UIButton>() != nullptr) {
            pf::Rect r = pf::UIGeometry::ScreenRect(node);
            float w = float(Rt().screen.Width()), h = float(Rt().screen.Height());
            EXPECT_TRUE(r.XMin() >= 0 && r.YMin() >= 0 && r.XMax() <= w && r.YMax() <= h)
                << node.Name() << " at " << r.x << "," << r.y << " size " << r.width << "x"
                << r.height;
        }
        for (int i = 0; i < node.ChildCount(); ++i) ExpectButtonsOnScreen(*node.GetChild(i));
    }
    void ExpectButtonsOnScreen(const std::string& name) {
        ExpectButtonsOnScreen(*Rt().scene.FindByName(name));
    }
};

TEST_F(HostLayoutSceneTest, ATallBannerLeavesTheTrayAndEveryButtonOnScreen) {
    Launch();
    Step(1);
    for (int height : {400, 1280, 5000}) {
        SCOPED_TRACE(height);
        Send({{"Method", "CbAdBannerShow"},
              {"Scene", "Banner"},
              {"Width", 720},
              {"Height", height}});
        Step(0.5);
        ExpectButtonsOnScreen("VantorAct");
        Json state = State();
        for (const auto& piece : state["tray"]) {
            float y = piece["screen"][1].get<float>();
            // The tray must stay clear of the top 160 pixels as well: on a screen 1280 high, a
            // piece's y must lie between 0 and 1120.
            EXPECT_TRUE(y > 0 && y < float(Rt().screen.Height()) - 160) << "a tray piece at " << y;
        }
    }
}

TEST_F(HostLayoutSceneTest, ATallNativeAdLeavesEveryButtonOfTheDialogOnScreen) {
    const struct {
        const char *open, *dialog, *scene;
    } cases[] = {{"OnBtnQuest", "QuestDlg", "Quest"}, {"OnBtnWheel", "WheelDlg", "Wheel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        Launch();
        Step(1);
        Tap(c.open);
        Step(0.5);
        // Sent only once the dialog is open and under that dialog's own scene name, because a
        // native ad that no dialog waits for changes nothing.
        Send({{"Method", "CbAdNativeShow"}, {"Scene", c.scene}, {"Width", 720}, {"Height", 2000}});
        Step(0.5);
        ExpectButtonsOnScreen(c.dialog);
    }
}

}  // namespace
}  // namespace gg::test

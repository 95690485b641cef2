// The dialogs through the real scene: what they cover and block, the back
// key on a page inside a dialog, and controls that show the stored setting.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIGeometry.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class DialogSceneTest : public SceneFixture {
  protected:
    void SetUp() override {
        Launch();
        Step(1);  // the bars slide in
    }

    pf::Node* Node(const std::string& name) { return Rt().scene.FindByName(name); }

    // Every visible image at or below `node`.
    static void ForEachImage(pf::Node& node, const std::function<void(pf::Node&)>& visit) {
        if (!node.ActiveInHierarchy()) return;
        if (auto* image = node.GetComponent<pf::Image>(); image && image->GetSprite()) visit(node);
        for (int i = 0; i < node.ChildCount(); ++i) ForEachImage(*node.GetChild(i), visit);
    }
};

TEST_F(DialogSceneTest, TheChannelPageCoversThePausePanelAndTheBackKeyClosesThePageOnly) {
    Tap("OnBtnPause");
    Step(0.5);
    Tap("btnChannel");
    Step(0.5);
    ASSERT_TRUE(IsActive("VantorViVo"));
    pf::Rect page = pf::UIGeometry::ScreenRect(*Node("VantorViVo")->Find("panel"));
    pf::Node* pause = Node("VantorPauseDlg")->Find("Content");
    ForEachImage(*pause, [&page](pf::Node& part) {
        pf::Rect r = pf::UIGeometry::ScreenRect(part);
        EXPECT_TRUE(page.Contains({r.XMin(), r.YMin()}) && page.Contains({r.XMax(), r.YMax()}))
            << part.Name() << " shows beside the page";
    });

    Back();
    EXPECT_FALSE(IsActive("VantorViVo"));
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"VantorPauseDlg"});
    Back();
    Step(0.5);
    EXPECT_TRUE(Dialogs().empty());
}

}  // namespace
}  // namespace gg::test

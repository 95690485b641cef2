// The play screen's transient and small parts stay readable and on the
// screen at a phone's usual sizes: checked on the nodes' screen rectangles.
#include <string>
#include <vector>

#include "game/core/CubeBinder.h"
#include "game/core/CubeType.h"
#include "game/core/GamePlayer.h"
#include "game/core/VantorAct.h"
#include "game/progression/AwardMgr.h"
#include "game/progression/StoragePuzzle.h"
#include "platform/ui/UIGeometry.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

struct Window {
    int width, height;
};

std::string Describe(const pf::Rect& r) {
    return "[" + std::to_string(r.XMin()) + ", " + std::to_string(r.YMin()) + " .. " +
           std::to_string(r.XMax()) + ", " + std::to_string(r.YMax()) + "]";
}

bool Overlap(const pf::Rect& a, const pf::Rect& b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

class LayoutSceneTest : public SceneFixture, public testing::WithParamInterface<Window> {
  protected:
    void SetUp() override {
        LaunchOptions options;
        options.width = GetParam().width;
        options.height = GetParam().height;
        Launch(options);
    }
    // A name, or "parent/child" for a child of a named node.
    pf::Rect RectOf(const std::string& name) {
        size_t slash = name.find('/');
        pf::Node* node = Rt().scene.FindByName(name.substr(0, slash));
        if (node && slash != std::string::npos) node = node->Find(name.substr(slash + 1));
        EXPECT_TRUE(node != nullptr && node->ActiveInHierarchy()) << name << " is not shown";
        return node ? pf::UIGeometry::ScreenRect(*node) : pf::Rect{};
    }
    void EmptyTray() {
        pf::Node* tray = VantorAct::Ins->dragLayer;
        for (int i = tray->ChildCount() - 1; i >= 0; --i) {
            if (auto* piece = tray->GetChild(i)->GetComponent<CubeBinder>()) piece->RemoveSelf();
        }
        Frame();
    }
    void ExpectOnScreen(const std::string& name, const std::string& when) {
        pf::Rect r = RectOf(name);
        pf::Rect screen{0, 0, float(GetParam().width), float(GetParam().height)};
        EXPECT_TRUE(r.XMin() >= screen.XMin() - 0.5f && r.XMax() <= screen.XMax() + 0.5f &&
                    r.YMin() >= screen.YMin() - 0.5f && r.YMax() <= screen.YMax() + 0.5f)
            << name << " " << Describe(r) << " leaves the screen, " << when;
    }
    void ExpectApart(const std::string& a, const std::string& b, const std::string& when) {
        pf::Rect ra = RectOf(a);
        pf::Rect rb = RectOf(b);
        EXPECT_FALSE(Overlap(ra, rb))
            << a << " " << Describe(ra) << " covers " << b << " " << Describe(rb) << ", " << when;
    }
};

// Three rows full but for one column; the vertical bar of three clears them
// all, so the bonus (30) and the second praise image show where it lands.
TEST_P(LayoutSceneTest, ThePraiseImageAndTheBonusStayApartAndOnScreenInEveryColumn) {
    for (int column : {0, 1, 4, 7, 8}) {
        std::string when = "a drop in column " + std::to_string(column);
        std::vector<int> full(9, 1);
        full[size_t(column)] = 0;
        ShapeMatrix pattern = {{}, {}, {}, full, full, full};
        EmptyTray();
        VantorAct::Ins->info()->InitHelpTable(pattern, CubeType::TYPE_13);
        Step(0.2);
        ASSERT_EQ(DragPiece(1, column, 3), true) << when;
        Step(0.35);
        ASSERT_EQ(TextOf("scoreTipScore"), "30") << when;
        ExpectOnScreen("scoreTipScore", when);
        ExpectOnScreen("scoreTipText1", when);
        ExpectApart("scoreTipText1", "scoreTipScore", when);
        // Three lines fill the award bar: its prize is taken with the back key.
        Step(1.5);
        while (!Dialogs().empty()) {
            Back();
            Step(1);
        }
    }
}

// The marker rides along the bar; the percentage must stay clear of it and
// of the coins above it all the way.
TEST_P(LayoutSceneTest, TheAwardMarkerNeverCoversThePercentage) {
    for (int progress = 0; progress <= 1000; progress += 50) {
        std::string when = "at " + std::to_string(progress / 10) + "%";
        AwardMgr::Ins->progress = progress;
        AwardMgr::Ins->Refresh();
        Step(0.3);
        ExpectApart("AwardMgr/icon", "AwardMgr/label", when);
        ExpectOnScreen("AwardMgr/label", when);
    }
    ExpectApart("AwardMgr/label", "CoinMgr", "beside the coins");
}

TEST_P(LayoutSceneTest, ThePowerUpBadgesStayOnScreen) {
    Stored().SetInt(StoragePuzzle::KEY_HAMMER, 0);
    Stored().SetInt(StoragePuzzle::KEY_REFRESH, 0);
    Restart();
    for (const char* button : {"btnHammer", "btnRefresh"}) {
        pf::Node* badge = Rt().scene.FindByName(button)->GetChild(0);
        ASSERT_TRUE(badge->ActiveInHierarchy()) << button;
        pf::Rect r = pf::UIGeometry::ScreenRect(*badge);
        EXPECT_TRUE(r.XMin() >= -0.5f && r.XMax() <= float(GetParam().width) + 0.5f)
            << button << "'s badge " << Describe(r);
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, LayoutSceneTest,
                         testing::Values(Window{540, 960}, Window{400, 700}, Window{1080, 1920}),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace gg::test

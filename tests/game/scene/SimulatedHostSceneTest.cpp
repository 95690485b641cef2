// The game against the desktop host simulator, made before the window as
// the app makes it: its banner fits the real window and follows its size,
// and a full-screen ad pauses the game as a phone would.
#include <cmath>
#include <string>

#include "game/core/VantorAct.h"
#include "hostsim/HostSimulator.h"
#include "platform/ui/UIGeometry.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

struct Window {
    int width, height;
};

bool Overlap(const pf::Rect& a, const pf::Rect& b) {
    return a.XMin() < b.XMax() && b.XMin() < a.XMax() && a.YMin() < b.YMax() && b.YMin() < a.YMax();
}

class SimulatedHostSceneTest : public SceneFixture {
  protected:
    void LaunchAt(Window window) {
        LaunchOptions options;
        options.simulator = true;
        options.width = window.width;
        options.height = window.height;
        Launch(options);
        Step(0.5);
    }
    pf::Rect RectOf(const std::string& name) {
        pf::Node* node = Rt().scene.FindByName(name);
        EXPECT_TRUE(node != nullptr && node->ActiveInHierarchy()) << name << " is not shown";
        return node ? pf::UIGeometry::ScreenRect(*node) : pf::Rect{};
    }
    // The banner spans the window's width at the simulator's 112 px per 720.
    void ExpectBannerFits(Window window) {
        pf::Rect banner = RectOf("SimBanner");
        std::string size = std::to_string(window.width) + "x" + std::to_string(window.height);
        EXPECT_NEAR(banner.width, float(window.width), 1) << size;
        EXPECT_NEAR(banner.height, std::round(112.0f * float(window.width) / 720), 1) << size;
        // A banner this size fits the room kept for it below the bottom bar,
        // so the content must not have been lifted for it.
        pf::Rect bar = RectOf("tranBottom");
        float unit = bar.height / 115;
        EXPECT_NEAR(bar.YMin(), 140 * unit, 2) << "the content was lifted, " << size;
        for (const char* part : {"OnBtnWheel", "OnBtnQuest", "AwardMgr", "CoinMgr"}) {
            EXPECT_FALSE(Overlap(banner, RectOf(part)))
                << "the banner covers " << part << ", " << size;
        }
    }
};

class BannerSceneTest : public SimulatedHostSceneTest,
                        public testing::WithParamInterface<Window> {};

TEST_P(BannerSceneTest, TheBannerFitsTheRealWindowAndFollowsItsSize) {
    LaunchAt(GetParam());
    ExpectBannerFits(GetParam());
    Window taller{GetParam().width * 5 / 4, GetParam().height * 5 / 4};
    Rt().screen.SetSize(taller.width, taller.height);
    Step(0.5);
    ExpectBannerFits(taller);
}

INSTANTIATE_TEST_SUITE_P(Phones, BannerSceneTest,
                         testing::Values(Window{400, 700}, Window{540, 960}, Window{1080, 1920}),
                         [](const testing::TestParamInfo<Window>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// Whichever full-screen ad shows over the revive offer, its countdown waits
// behind the ad and runs on once the ad is closed.
TEST_F(SimulatedHostSceneTest, AFullScreenAdPausesTheReviveCountdown) {
    for (const char* ad : {"AdInterstitialShow", "AdRewardShow"}) {
        SCOPED_TRACE(ad);
        Stored().DeleteAll();  // a fresh install: no game in progress to resume
        LaunchAt({540, 960});
        // No interstitial of the game's own may interrupt the play to the end.
        VantorAct::EliminateAdvTime = 100000;
        VantorAct::lastEliminate = 100000;
        ASSERT_NO_FATAL_FAILURE(ReachRevive());
        std::string shown = TextOf("timerLabel");
        Simulator()->CallStatic(900, ad, {"Elsewhere", "Video"});
        // Less than the video's own 5 s, after which it would end by itself.
        Step(4);
        ASSERT_TRUE(IsActive("SimModal"));
        EXPECT_TRUE(Showing("ReviveDlg")) << "the offer ran out behind the ad";
        EXPECT_EQ(TextOf("timerLabel"), shown);
        Tap("SimClose");
        Step(1.2);
        EXPECT_FALSE(IsActive("SimModal"));
        EXPECT_EQ(TextOf("timerLabel"), std::to_string(std::stoi(shown) - 1));
        EXPECT_TRUE(StepUntil([this] { return Showing("GameOverDlg"); }, 8))
            << "the countdown never ran on";
    }
}

}  // namespace
}  // namespace gg::test

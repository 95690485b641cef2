// The desktop host simulator's answers and timers, and the game's bridge
// playing against it.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/bridge/VeltraBridge.h"
#include "hostsim/HostSimulator.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "tests/platform/store/StoreTestDir.h"

namespace hostsim {
namespace {

using Modal = SimOverlayState::Modal;
using nlohmann::json;

// Drives the simulator directly, with no runtime or overlay: time moves only through Tick, and the
// answers are read from its queue.
class HostSimulatorTest : public testing::Test {
  protected:
    // Each call builds a new simulator and destroys the one before, so a reference from an earlier
    // call must not be used afterwards. Without a dataDir of its own, the settings get the test's
    // directory, which keeps written files apart from other tests.
    HostSimulator& Sim(SimSettings settings = {}) {
        if (settings.dataDir.empty()) settings.dataDir = dir.Path();
        sim = std::make_unique<HostSimulator>(settings);
        return *sim;
    }
    // The answers posted so far, parsed.
    std::vector<json> Answers() {
        std::vector<json> parsed;
        for (const std::string& text : sim->Drain()) parsed.push_back(json::parse(text));
        return parsed;
    }
    static json Result(const char* method, const char* scene, int isOk) {
        return {{"Method", method}, {"Scene", scene}, {"IsOk", isOk}};
    }

    // Members are destroyed in reverse order, so the simulator goes first, while its directory and
    // the log capture still exist.
    pf::LogCapture log;
    pf::StoreTestDir dir;
    std::unique_ptr<HostSimulator> sim;
};

TEST_F(HostSimulatorTest, ARewardedVideoIsEarnedWhenItsCountdownRunsOut) {
    HostSimulator& s = Sim();
    s.CallStatic(4, "AdRewardShow", {"Revive", "Revive"});
    EXPECT_EQ(s.Overlay().modal, Modal::Rewarded);
    // 4.9 of the 5 seconds leave 0.1 on the countdown and no answer yet; the next 0.2 take it past
    // zero. The tolerance below absorbs the float error of the subtraction.
    s.Tick(4.9f);
    EXPECT_TRUE(Answers().empty());
    EXPECT_NEAR(s.Overlay().countdown, 0.1f, 1e-4);
    s.Tick(0.2f);
    EXPECT_EQ(Answers(), (std::vector<json>{Result("CbAdRewardRst", "Revive", 1)}));
    EXPECT_EQ(s.Overlay().modal, Modal::None);
    // The ad has already ended and answered, so closing it now must not post a second result.
    s.CloseAd();
    EXPECT_TRUE(Answers().empty());
}

TEST_F(HostSimulatorTest, ARewardedVideoClosedEarlyIsNotEarned) {
    HostSimulator& s = Sim();
    s.CallStatic(4, "AdRewardShow", {"Market", "Video"});
    s.Tick(4.0f);
    s.CloseAd();
    // This would bring the total to 9 s, past the countdown, yet the close has already settled the
    // request: one answer, unearned.
    s.Tick(5.0f);
    EXPECT_EQ(Answers(), (std::vector<json>{Result("CbAdRewardRst", "Market", 0)}));
}

TEST_F(HostSimulatorTest, AnInterstitialClosesOnlyOnceItsCloseButtonShows) {
    HostSimulator& s = Sim();
    s.CallStatic(2, "AdInterstitialShow", {"Eliminate"});
    // The close button is not out yet, so this call changes nothing and the interstitial stays up.
    s.CloseAd();
    EXPECT_EQ(s.Overlay().modal, Modal::Interstitial);
    EXPECT_FALSE(s.Overlay().closable);
    s.Tick(1.0f);
    EXPECT_TRUE(s.Overlay().closable);
    s.CallStatic(3, "AdInterstitialShow", {"RePlay"});  // one ad at a time
    s.CloseAd();
    // The refused request answers at once, so its 0 comes ahead of the 1 of the ad that was opened
    // first and closed later.
    EXPECT_EQ(Answers(), (std::vector<json>{Result("CbAdInterstitialRst", "RePlay", 0),
                                            Result("CbAdInterstitialRst", "Eliminate", 1)}));
}

TEST_F(HostSimulatorTest, WithNoFillNothingShowsAndRequestsSayWhy) {
    SimSettings settings;
    settings.noFill = true;
    HostSimulator& s = Sim(settings);
    s.CallStatic(1, "AppLogo", {});
    s.CallStatic(2, "AdRewardShow", {"Revive", "Revive"});
    s.CallStatic(3, "AdInterstitialShow", {"RePlay"});
    s.CallStatic(4, "AdNativeShow", {"Quest"});
    // Only the two requests that wait for a result get one. The rewarded video has a separate
    // no-fill message without IsOk, the interstitial uses its ordinary result with 0, and the
    // banner and native ad post nothing.
    EXPECT_EQ(Answers(), (std::vector<json>{{{"Method", "CbAdRewardNoFill"}, {"Scene", "Revive"}},
                                            Result("CbAdInterstitialRst", "RePlay", 0)}));
    EXPECT_EQ(s.Overlay().modal, Modal::None);
    EXPECT_FALSE(s.Overlay().banner);
    EXPECT_FALSE(s.Overlay().native);
    // The setting is read anew for each request, so the same simulator can fill again without
    // being rebuilt.
    s.SetNoFill(false);
    s.CallStatic(5, "AdRewardShow", {"Revive", "Revive"});
    EXPECT_EQ(s.Overlay().modal, Modal::Rewarded);
}

TEST_F(HostSimulatorTest, NativeAdsReportTheirSizeForTheScreenUntilHidden) {
    SimSettings settings;
    settings.screenWidth = 1080;
    settings.screenHeight = 1920;
    HostSimulator& s = Sim(settings);
    s.CallStatic(1, "AdNativeShow", {"Quest"});
    // The ad takes the full width and its height follows in proportion: 1080 wide gives 450, just
    // as 720 gives 300.
    EXPECT_EQ(
        Answers(),
        (std::vector<json>{
            {{"Method", "CbAdNativeShow"}, {"Scene", "Quest"}, {"Width", 1080}, {"Height", 450}}}));
    // Hiding names a scene, and one that does not match the ad on show leaves it in place.
    s.CallStatic(2, "AdNativeHide", {"GameStart"});
    EXPECT_EQ(s.Overlay().native, (SimOverlayState::AdBox{"Quest", 1080, 450}));
    s.CallStatic(3, "AdNativeHide", {"Quest"});
    EXPECT_FALSE(s.Overlay().native);
}

TEST_F(HostSimulatorTest, AnOppoBuildGetsASplashAdAndEveryBuildABanner) {
    SimSettings settings;
    // The splash depends on this app id; the simulator built with default settings at the end of
    // the test shows none.
    settings.appId = "com.gemgrid.nearme.gamecenter";
    HostSimulator& s = Sim(settings);
    s.CallStatic(1, "AppLogo", {});
    EXPECT_EQ(s.Overlay().modal, Modal::Splash);
    EXPECT_EQ(s.Overlay().banner, (SimOverlayState::AdBox{"Banner", 720, 112}));
    s.Tick(3.0f);
    // The banner reports its size when AppLogo is called, the splash its close only after 3 s,
    // hence this order.
    EXPECT_EQ(
        Answers(),
        (std::vector<json>{
            {{"Method", "CbAdBannerShow"}, {"Scene", "Banner"}, {"Width", 720}, {"Height", 112}},
            {{"Method", "CbAdSplashClose"}}}));
    // This replaces the simulator that s refers to, so the check after it has to go through sim.
    Sim().CallStatic(1, "AppLogo", {});
    EXPECT_EQ(sim->Overlay().modal, Modal::None);
}

TEST_F(HostSimulatorTest, ToastsShowForTheirTime) {
    HostSimulator& s = Sim();
    // The second argument picks the duration: with "0" the toast is gone after 2.1 s, with "1" it
    // is still up after 3 s.
    s.CallStatic(1, "AppToast", {"金币不足", "0"});
    EXPECT_EQ(s.Overlay().toast, "金币不足");
    s.Tick(2.1f);
    EXPECT_EQ(s.Overlay().toast, "");
    s.CallStatic(2, "AppToast", {"long", "1"});
    s.Tick(3.0f);
    EXPECT_EQ(s.Overlay().toast, "long");
}

TEST_F(HostSimulatorTest, AnalyticsEventsAreAppendedAsJsonLines) {
    HostSimulator& s = Sim();
    s.CallStatic(7, "AppAnaly", {"GameOverPlay", std::nullopt});
    s.CallStatic(8, "AppAnaly", {"privacy", ""});
    // The file is read while the simulator is still alive, so each event has to reach the disk by
    // the time its call returns.
    std::ifstream in(dir.Path() / AnalyticsLog::kFileName);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    json a = json::parse(first);
    json b = json::parse(second);
    EXPECT_EQ(a["seq"], 7);
    EXPECT_EQ(a["category"], "GameOverPlay");
    // An argument that was not given is written as JSON null, which keeps it distinct from text
    // that was given.
    EXPECT_TRUE(a["json"].is_null());
    EXPECT_EQ(b["json"], "");
    EXPECT_EQ(s.Overlay().toast, "The host opens the privacy policy");
}

TEST_F(HostSimulatorTest, LeavingTheGameAsksFirst) {
    HostSimulator& s = Sim();
    int quits = 0;
    s.onQuit = [&] { ++quits; };
    s.CallStatic(1, "AppGameExit", {});
    EXPECT_EQ(s.Overlay().modal, Modal::ExitConfirm);
    s.AnswerExit(false);
    EXPECT_EQ(quits, 0);
    s.CallStatic(2, "AppGameExit", {});
    s.AnswerExit(true);
    // The first yes already closed the dialog, so a repeated one must not call onQuit again.
    s.AnswerExit(true);
    EXPECT_EQ(quits, 1);
}

TEST_F(HostSimulatorTest, EveryCallIsLoggedWithItsNumberAndUnknownOnesAreErrors) {
    HostSimulator& s = Sim();
    s.CallStatic(41, "AppAnaly", {"GameOver", std::nullopt});
    s.CallStatic(42, "AdFancyShow", {});
    EXPECT_TRUE(log.Contains(R"(#41 AppAnaly ["GameOver",null])"));
    // Known calls are logged below error level, so the single error belongs to the unknown method,
    // and it carries that call's number.
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("#42 AdFancyShow"));
}

TEST(HostSimulatorWithBridgeTest, TheGamePlaysARewardedVideoAgainstIt) {
    auto sim = std::make_shared<HostSimulator>(SimSettings{});
    // The simulator becomes the current channel before the bridge is created and is taken out
    // again at the end, so that later tests in this process do not talk to it.
    pf::HostChannel::SetCurrent(sim);
    pf::Runtime runtime;
    runtime.scene.CreateNode("VeltraBridge")->AddComponent<gg::Veltra::VeltraBridge>();
    runtime.Frame(1.0f / 45);
    runtime.Frame(1.0f / 45);
    int earned = 0;
    int lifted = 0;
    auto* bridge = gg::Veltra::VeltraBridge::Ins();
    bridge->CBAdNativeShow.Add(&lifted, [&](const std::string&, int, int h) { lifted = h; });
    gg::Veltra::VeltraBridge::Plat()->AdNativeShow("Revive");
    gg::Veltra::VeltraBridge::Plat()->AdRewardShow(
        "Revive", "Revive", [&] { ++earned; }, nullptr);
    // Nothing in this scene ticks the simulator, so the test does it by hand. That only queues the
    // answer; the frame after it lets the bridge pick it up and run the callbacks.
    sim->Tick(5.0f);
    runtime.Frame(1.0f / 45);
    EXPECT_EQ(earned, 1);
    // This is the native ad's height at the default screen width of 720.
    EXPECT_EQ(lifted, 300);
    sim->SetNoFill(true);
    gg::Veltra::VeltraBridge::Plat()->AdRewardShow(
        "Revive", "Revive", [&] { ++earned; }, nullptr);
    runtime.Frame(1.0f / 45);
    // The refused video ends as a toast on the simulator's own overlay, one frame after the
    // request.
    ASSERT_EQ(sim->Overlay().toast,
              "Ads is not ready\xEF\xBC\x8Cplease try later or check your network.");
    pf::HostChannel::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hostsim

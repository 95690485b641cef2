// The simulator's overlay in a headless runtime: what it shows, its sizes,
// its timers on real time and its buttons under a real pointer.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "hostsim/HostSimOverlay.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Text.h"
#include "tests/platform/RuntimeFixture.h"

namespace hostsim {
namespace {

// Runs the overlay and a simulator together in the fixture's runtime. The camera must exist before
// a test taps, because Tap goes through Camera::Main() to find the screen position of a node.
class HostSimOverlayTest : public pf::test::RuntimeFixture {
  protected:
    void SetUp() override {
        runtime.scene.CreateNode("Main Camera")->AddComponent<pf::Camera>();
        overlay = HostSimOverlay::Create(runtime.scene, sim);
        RunFrames(1);
    }
    pf::Node* Find(const char* name) { return runtime.scene.FindByName(name); }
    // A node that was never created counts as not shown, the same as one that is inactive or sits
    // under an inactive parent.
    bool Shows(const char* name) {
        pf::Node* node = Find(name);
        return node != nullptr && node->ActiveInHierarchy();
    }
    // The named node must exist and have a Text on itself or below it, since neither pointer is
    // checked; assert Shows first when in doubt.
    std::string TextOf(const char* name) {
        return Find(name)->GetComponentInChildren<pf::Text>()->GetText();
    }
    void Tap(const char* name) {
        // Press and release are queued in separate frames at the same point, so the button gets
        // the whole pointer path instead of a direct call to its handler.
        pf::Vec3 at = pf::Camera::Main()->WorldToScreenPoint(Find(name)->WorldPosition());
        runtime.QueueInput({pf::InputEvent::Type::PointerDown, {at.x, at.y}});
        RunFrames(1);
        runtime.QueueInput({pf::InputEvent::Type::PointerUp, {at.x, at.y}});
        RunFrames(1);
    }
    std::vector<nlohmann::json> Answers() {
        std::vector<nlohmann::json> parsed;
        // Drain hands over the queued answers and empties the queue, so a second call returns only
        // what was posted in between.
        for (const std::string& text : sim->Drain()) parsed.push_back(nlohmann::json::parse(text));
        return parsed;
    }

    std::shared_ptr<HostSimulator> sim = std::make_shared<HostSimulator>(SimSettings{});
    HostSimOverlay* overlay = nullptr;
};

TEST_F(HostSimOverlayTest, ShowsNothingUntilTheHostIsAsked) {
    for (const char* part : {"SimModal", "SimBanner", "SimNative", "SimToast"}) {
        EXPECT_FALSE(Shows(part)) << part;
    }
}

TEST_F(HostSimOverlayTest, ARewardedVideoCountsDownOnRealTimeEvenWhenTheGameIsPaused) {
    // Scaled time now stands still, so a countdown fed by it would stay at 5 s and the modal would
    // never close.
    runtime.clock.SetTimeScale(0);
    sim->CallStatic(1, "AdRewardShow", {"Revive", "Revive"});
    RunFrames(1);
    EXPECT_TRUE(Shows("SimModal"));
    EXPECT_NE(TextOf("SimTitle").find("Revive"), std::string::npos);
    // rfind with position 0 can match only at the start, which makes this a prefix test that
    // ignores the rest of the text.
    EXPECT_EQ(TextOf("SimCountdown").rfind("Reward in 5 s", 0), 0u);
    // 5.2 s is 234 frames of 1/45 s, a little past the 5 s countdown so that rounding cannot leave
    // it unfinished.
    RunSeconds(5.2f);
    EXPECT_FALSE(Shows("SimModal"));
    ASSERT_EQ(Answers().size(), 1u);
}

TEST_F(HostSimOverlayTest, TappingCloseEndsTheVideoUnearned) {
    sim->CallStatic(1, "AdRewardShow", {"Market", "Video"});
    RunFrames(2);
    Tap("SimClose");
    EXPECT_FALSE(Shows("SimModal"));
    auto answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["IsOk"], 0);
}

TEST_F(HostSimOverlayTest, AnInterstitialShowsItsCloseButtonAfterItsDelay) {
    sim->CallStatic(1, "AdInterstitialShow", {"Eliminate"});
    RunFrames(1);
    EXPECT_FALSE(Shows("SimClose"));
    RunSeconds(1.1f);
    EXPECT_TRUE(Shows("SimClose"));
    Tap("SimClose");
    auto answers = Answers();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["IsOk"], 1);
}

TEST_F(HostSimOverlayTest, AdPlaceholdersTakeTheirReportedPixelSizes) {
    runtime.screen.SetSize(1440, 2560);
    RunFrames(1);
    sim->CallStatic(1, "AppLogo", {});
    sim->CallStatic(2, "AdNativeShow", {"Quest"});
    RunFrames(1);
    ASSERT_TRUE(Shows("SimBanner"));
    ASSERT_TRUE(Shows("SimNative"));
    // 2 screen pixels per canvas unit at twice the reference width.
    EXPECT_EQ(Find("SimBanner")->Rect()->Size(), (pf::Vec2{720, 112}));
    EXPECT_EQ(Find("SimNative")->Rect()->Size(), (pf::Vec2{720, 300}));
    EXPECT_NE(TextOf("SimNative").find("Quest"), std::string::npos);
    sim->CallStatic(3, "AdNativeHide", {"Quest"});
    RunFrames(1);
    EXPECT_FALSE(Shows("SimNative"));
}

TEST_F(HostSimOverlayTest, LeavingAsksAndYesQuits) {
    int quits = 0;
    sim->onQuit = [&] { ++quits; };
    sim->CallStatic(1, "AppGameExit", {});
    RunFrames(1);
    EXPECT_TRUE(Shows("SimYes"));
    EXPECT_TRUE(Shows("SimNo"));
    EXPECT_FALSE(Shows("SimClose"));
    Tap("SimNo");
    EXPECT_FALSE(Shows("SimModal"));
    // Answering no must leave the dialog usable, so the same request is made again before yes is
    // tapped.
    sim->CallStatic(2, "AppGameExit", {});
    RunFrames(1);
    Tap("SimYes");
    EXPECT_EQ(quits, 1);
}

TEST_F(HostSimOverlayTest, AToastShowsItsTextForItsTime) {
    sim->CallStatic(1, "AppToast", {"金币不足", "0"});
    RunFrames(1);
    EXPECT_TRUE(Shows("SimToast"));
    EXPECT_EQ(TextOf("SimToast"), "金币不足");
    RunSeconds(2.1f);
    EXPECT_FALSE(Shows("SimToast"));
}

}  // namespace
}  // namespace hostsim

// The activity's start-up by build, the banner lift and the back key.
#include "game/dialogs/ReviveDlg.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/core/GameFixture.h"

namespace gg::test {
namespace {

class VantorActStartTest : public GameFixture {
  protected:
    bool Started() { return TrayCount() == 3; }
};

TEST_F(VantorActStartTest, AnOrdinaryBuildStartsAtOnce) {
    Boot();
    EXPECT_FALSE(act->isOppo);
    EXPECT_TRUE(Started());
    EXPECT_EQ(rt.clock.TargetFrameRate(), 45);
    EXPECT_EQ(rt.screen.SleepTimeout(), pf::Screen::kSystemSetting);
    EXPECT_EQ(Count(Calls(), "AdNativeHide", "GameStart"), 1);
    EXPECT_FLOAT_EQ(VantorAct::EliminateAdvTime, 60);
    Step(0.4);
    EXPECT_FLOAT_EQ(act->tranTop->GetComponent<pf::CanvasGroup>()->GetAlpha(), 1);
    EXPECT_FLOAT_EQ(act->tranTop->Rect()->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(act->tranBottom->Rect()->AnchoredPosition().y, 140);
}

TEST_F(VantorActStartTest, TheVivoAdChannelBuildHalvesTheInterval) {
    rt.screen.SetAppIdentifier(std::string(VantorAct::VIVO_AD_CHANNEL_ID));
    Boot();
    EXPECT_TRUE(Started());
    EXPECT_FLOAT_EQ(VantorAct::EliminateAdvTime, 30);
}

// Game time stands still until the host's splash ad has closed; the game
// begins 0.1 s later. Another splash report changes nothing.
TEST_F(VantorActStartTest, AnOppoBuildWaitsForTheSplashToClose) {
    rt.screen.SetAppIdentifier("com.gemgrid.nearme.gamecenter");
    Boot();
    EXPECT_TRUE(act->isOppo);
    EXPECT_FLOAT_EQ(rt.clock.TimeScale(), 0);
    Step(3);
    EXPECT_FALSE(Started());
    EXPECT_EQ(Count(Calls(), "AdNativeHide"), 0);
    EXPECT_FLOAT_EQ(VantorAct::lastEliminate, 60);

    Send(R"({"Method":"CbAdSplashClose"})");
    EXPECT_FLOAT_EQ(rt.clock.TimeScale(), 1);
    Step(0.05);
    EXPECT_FALSE(Started());
    Step(0.1);
    EXPECT_TRUE(Started());
    EXPECT_EQ(Count(Calls(), "AdNativeHide", "GameStart"), 1);

    rt.clock.SetTimeScale(0.5f);
    Send(R"({"Method":"CbAdSplashClose"})");
    EXPECT_FLOAT_EQ(rt.clock.TimeScale(), 0.5f);
}

// At the 1280-pixel reference the banner's height counts above 140 units;
// up to 30 more leave the content where it is.
TEST_F(VantorActStartTest, ATallEnoughBannerRaisesTheContent) {
    const struct {
        int height;
        float bottom;
    } cases[] = {{100, 0}, {170, 0}, {171, 31}, {400, 260}};
    Boot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        content->Rect()->Stretch();
        Send(R"({"Method":"CbAdBannerShow","Scene":"Main","Width":720,"Height":)" +
             std::to_string(c.height) + "}");
        EXPECT_FLOAT_EQ(content->Rect()->OffsetMin().y, c.bottom);
        EXPECT_FLOAT_EQ(content->Rect()->OffsetMax().y, 0);
    }
}

TEST_F(VantorActStartTest, TheBackKeyAsksToLeaveUnlessADialogTakesIt) {
    Boot();
    Calls();
    BackKey();
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "AppGameExit");
    EXPECT_TRUE(calls[0].args.empty());

    FillRect(0, 0, 8, 8);
    DealTray({CubeType::TYPE_11});
    act->checkIsGameOver();
    Step(1.4);
    ASSERT_TRUE(Showing<ReviveDlg>());
    Calls();
    BackKey();  // the revive dialog takes it as a skip
    EXPECT_EQ(Count(Calls(), "AppGameExit"), 0);
}

}  // namespace
}  // namespace gg::test

// The scene with its host and its dialogs: the pause dialog's credit to the
// interstitial timer, the OPPO start, host messages nobody waits for, the
// back key on every dialog, and art or templates that are missing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/core/VantorAct.h"
#include "game/dialogs/ResDialog.h"
#include "game/dialogs/VantorPauseDlg.h"
#include "tests/game/scene/SceneFixture.h"

namespace gg::test {
namespace {

class HostSceneTest : public SceneFixture {
  protected:
    // Drops one piece and waits for what the drop may request.
    std::vector<Args> InterstitialsAfterADrop() {
        Calls();
        EXPECT_TRUE(PlayOneMove());
        Step(0.5);
        return CallsOf("AdInterstitialShow");
    }
    struct BackCase {
        const char* dialog;
        std::function<void()> open;
        std::function<void()> after;
    };
    // How to open each dialog, and what its back key must have done.
    std::vector<BackCase> BackCases() {
        return {
            {"VantorPauseDlg", [this] { Tap("OnBtnPause"); }, [] {}},
            {"WheelDlg", [this] { Tap("OnBtnWheel"); }, [this] { EXPECT_EQ(State()["wheel"], 5); }},
            {"QuestDlg", [this] { Tap("OnBtnQuest"); }, [] {}},
            {"MarketDlg",
             [this] {
                 Tap("btnRefresh");
                 Tap("btnRefresh");
                 Tap("btnRefresh");
             },
             [this] { EXPECT_EQ(State()["refresh"], 0); }},
            {"AwardDlg", [this] { ASSERT_TRUE(PlayToPayout()); },
             [this] { EXPECT_EQ(State()["coins"], 10) << "the single prize"; }},
            {"ReviveDlg", [this] { ReachRevive(); },
             [this] {
                 Step(0.6);
                 EXPECT_EQ(Dialogs(), std::vector<std::string>{"GameOverDlg"}) << "declined";
             }},
            {"GameOverDlg",
             [this] {
                 ReachRevive();
                 Tap("OnBtnSkip");
                 ASSERT_TRUE(StepUntil([this] { return Showing("GameOverDlg"); }, 1));
             },
             [this] { EXPECT_EQ(State()["score"], 0) << "a new game"; }},
        };
    }
};

// 50 s of play leave 10 s on the 60 s timer; the pause dialog, open 30 s by
// the wall clock, gives them back, so the interstitial waits for 40 s more.
TEST_F(HostSceneTest, ThePauseDialogGivesTheInterstitialTimerItsOpenTimeBack) {
    Launch();
    std::int64_t now = 1'000'000;
    ResDialog::GetDlg<VantorPauseDlg>()->wallClock = [&now] { return now; };
    Step(50);
    Tap("OnBtnPause");
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"VantorPauseDlg"});
    now += 30'000;
    Tap("OnBtnPlay");
    EXPECT_NEAR(VantorAct::lastEliminate, 40, 0.2);
    Step(35);
    EXPECT_TRUE(InterstitialsAfterADrop().empty());
    Step(6);
    EXPECT_EQ(InterstitialsAfterADrop(), std::vector<Args>{{"Eliminate"}});

    // Never more than one whole interval.
    Tap("OnBtnPause");
    now += 600'000;
    Tap("OnBtnPlay");
    EXPECT_NEAR(VantorAct::lastEliminate, 60, 0.1);
}

TEST_F(HostSceneTest, AnOppoBuildStartsOnlyAfterTheSplashAdHasClosed) {
    LaunchOptions oppo;
    oppo.appId = "com.gemgrid.nearme.gamecenter";
    Launch(oppo);
    Step(3);
    Json state = State();
    EXPECT_EQ(state["timeScale"], 0.0);
    EXPECT_TRUE(state["tray"].empty());
    Send({{"Method", "CbAdSplashClose"}});
    Step(0.2);
    state = State();
    EXPECT_EQ(state["timeScale"], 1.0);
    EXPECT_EQ(state["tray"].size(), 3u);
}

TEST_F(HostSceneTest, HostMessagesThatNoDialogWaitsForChangeNothing) {
    Launch();
    ASSERT_TRUE(PlayOneMove());
    Step(1);
    Json before = State();
    Send({{"Method", "CbAdRewardRst"}, {"IsOk", 1}});
    Send({{"Method", "CbAdInterstitialRst"}, {"IsOk", 1}});
    Send({{"Method", "CbAdSplashClose"}});
    Send({{"Method", "CbAdNativeShow"}, {"Scene", "Award"}, {"Width", 720}, {"Height", 300}});
    SendRaw("{\"Method\":");
    expectedErrors = 1;
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(PlayOneMove());
}

TEST_F(HostSceneTest, TheBackKeyAnswersEveryDialog) {
    for (const BackCase& c : BackCases()) {
        SCOPED_TRACE(c.dialog);
        Stored().DeleteAll();
        Launch();
        c.open();
        ASSERT_EQ(Dialogs(), std::vector<std::string>{c.dialog});
        Calls();
        Back();
        Step(0.5);
        EXPECT_FALSE(Showing(c.dialog));
        EXPECT_TRUE(CallsOf("AppGameExit").empty()) << "the dialog took the key";
        c.after();
    }
    Back();
    EXPECT_EQ(CallsOf("AppGameExit").size(), 1u) << "without a dialog the key leaves";
}

// The key acts when it is let go, once: held down over the pause dialog it
// does nothing, and its release closes the dialog without leaving the game.
TEST_F(HostSceneTest, TheBackKeyActsOnItsReleaseOnce) {
    Launch();
    Tap("OnBtnPause");
    Step(0.5);
    ASSERT_EQ(Dialogs(), std::vector<std::string>{"VantorPauseDlg"});
    Calls();
    BackKey(true);
    Step(1);
    EXPECT_TRUE(Showing("VantorPauseDlg")) << "closed by the press";
    BackKey(false);
    Step(0.5);
    EXPECT_FALSE(Showing("VantorPauseDlg"));
    EXPECT_TRUE(CallsOf("AppGameExit").empty()) << "one key, two back presses";
}

TEST_F(HostSceneTest, AMissingSpriteIsOneLogLineAndTheGameGoesOn) {
    LaunchOptions noDot;
    noDot.missingSprite = "red_dot";
    Launch(noDot);
    expectedErrors = 1;
    EXPECT_TRUE(log.Contains("red_dot"));
    EXPECT_TRUE(IsActive("redTipWheel")) << "drawn as a plain dot";
    EXPECT_TRUE(PlayOneMove());
}

TEST_F(HostSceneTest, ADialogWithoutATemplateIsOneLogLineAndTheGameGoesOn) {
    Launch();
    auto& list = MonoSingleton<ResDialog>::Ins()->dialogs;
    std::erase_if(list, [](const pf::Prefab* p) { return p->ComponentClass() == "QuestDlg"; });
    Tap("OnBtnQuest");
    Tap("OnBtnQuest");
    expectedErrors = 2;
    EXPECT_TRUE(log.Contains("QuestDlg"));
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(PlayOneMove());
    Tap("OnBtnWheel");
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"WheelDlg"});
}

}  // namespace
}  // namespace gg::test

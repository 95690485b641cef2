// The pause dialog: the interstitial timer's credit, restart, the sound
// switch and the panel's place on the screen.
#include <cstdint>

#include "game/dialogs/VantorPauseDlg.h"
#include "game/framework/Preference.h"
#include "game/framework/SoundMgr.h"
#include "platform/audio/NullMixer.h"
#include "platform/ui/Toggle.h"
#include "tests/game/dialogs/DlgFixture.h"

namespace gg::test {
namespace {

using Args = std::vector<std::optional<std::string>>;

class VantorPauseDlgTest : public DlgFixture {
  protected:
    // The clock is replaced before Show, so whatever Show reads from it already comes from wallMs.
    // The lambda reads the member at call time, which lets a test move the clock while the dialog
    // is open.
    VantorPauseDlg* Open() {
        auto* dlg = ResDialog::GetDlg<VantorPauseDlg>();
        dlg->wallClock = [this] { return wallMs; };
        dlg->Show();
        return dlg;
    }
    // Milliseconds. Step does not move this clock; a test adds to it by hand.
    std::int64_t wallMs = 1'700'000'000'000;
};

TEST_F(VantorPauseDlgTest, TheTimeOpenIsCreditedToTheInterstitialTimerUpToOneInterval) {
    struct Case {
        float play;  // seconds of play while open (fixed steps ran)
        float wall;  // wall-clock seconds while open
        float after;
    };
    // After closing, the timer holds its value at opening, less the play, plus the wall time,
    // capped at 60. The third case gives 20 - 5 + 30 = 45. The second gives 20 + 90 = 110, which
    // the cap brings to 60.
    for (Case c : {Case{12, 12, 20}, Case{0, 90, 60}, Case{5, 30, 45}}) {
        SCOPED_TRACE(c.wall);
        VantorAct::lastEliminate = 20;
        Open();
        Step(c.play);
        EXPECT_NEAR(VantorAct::lastEliminate, 20 - c.play, 0.05f);
        wallMs += std::int64_t(c.wall * 1000);
        Tap("OnBtnPlay");
        EXPECT_NEAR(VantorAct::lastEliminate, c.after, 0.1f);
        Step(0.5);
    }
}

TEST_F(VantorPauseDlgTest, RestartReportsAndShowsTheInterstitialFromThirtyPoints) {
    struct Case {
        int score;
        std::vector<std::string> calls;
    };
    // One point decides: 29 restarts without the report or the interstitial, 30 sends both. The
    // trailing space in "AdNativeHide " comes from an argument that is present but empty.
    const Case cases[] = {
        {29, {"AdNativeHide ", "AdNativeHide GameStart"}},
        {30,
         {"AdNativeHide ", "AppAnaly Game LevelEnd", "AdInterstitialShow RePlay",
          "AdNativeHide GameStart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        SetScore(c.score);
        Open();
        // Discards the calls made so far, so that the native ad shown on opening does not appear
        // in the compared list.
        Calls();
        Tap("OnBtnReset");
        Tap("OnBtnReset");  // during the exit clip: nothing
        std::vector<std::string> calls;
        for (const pf::HostCall& call : Calls()) {
            std::string text = call.method;
            for (const auto& arg : call.args) text += " " + arg.value_or("<none>");
            calls.push_back(text);
        }
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(table->scoreCurr(), 0);
        Step(0.5);
        EXPECT_TRUE(Showing().empty());
    }
}

TEST_F(VantorPauseDlgTest, TheSoundSwitchClicksThenStoresAndAppliesTheLevel) {
    Open();
    ASSERT_TRUE(Find("btnSound")->GetComponent<pf::Toggle>()->IsOn());
    struct Case {
        float level;
        float clickVolume;  // the click plays at the level before the change
    };
    // Switching off is still heard at volume 1, while switching on clicks at volume 0, because the
    // click is played before the new level applies.
    for (Case c : {Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.level);
        int clicks = PlayedCount("game_menu");
        Tap("btnSound");
        EXPECT_EQ(PlayedCount("game_menu"), clicks + 1);
        EXPECT_EQ(backend.Mixer().History().back().volume, c.clickVolume);
        EXPECT_EQ(Preference::GetSoundVol(-1), c.level);
        EXPECT_EQ(SoundMgr::SoundVol(), c.level);
    }
}

TEST_F(VantorPauseDlgTest, ThePanelSitsHigherOnTallScreens) {
    struct Case {
        int width, height;
        float y;
    };
    // The first screen is about 2.17 times as tall as it is wide and the second about 1.78 times.
    // The size is set before the dialog opens, and the position is read without running a frame.
    for (Case c : {Case{1080, 2340, 68}, Case{1080, 1920, 88}}) {
        SCOPED_TRACE(c.height);
        rt.screen.SetSize(c.width, c.height);
        VantorPauseDlg* dlg = Open();
        EXPECT_EQ(CallsOf("AdNativeShow"), (std::vector<Args>{{""}}));
        EXPECT_EQ(dlg->GetNode()->Find("Content")->LocalPosition().y, c.y);
        dlg->Dismiss();
        Step(0.5);
    }
}

}  // namespace
}  // namespace gg::test

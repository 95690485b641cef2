/*
 * Drives a screen with real queued input and size changes, then reads the shared log to see who
 * reacted and in what order. The back key is offered to the showing dialogs from the top down and
 * reaches the screen when none of them consumes it. Input is handled when a frame runs, so checks
 * come after a frame and not straight after queuing.
 */
#include <string>
#include <vector>

#include "game/framework/ResVeltra.h"
#include "game/framework/ToastMgr.h"
#include "game/framework/UIToast.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/game/framework/DialogFixture.h"

namespace gg {
namespace {

using ActivityTest = test::DialogFixture;
using test::LowerDlg;
using test::UpperDlg;
using Log = std::vector<std::string>;

TEST_F(ActivityTest, BackKeyGoesFromTheTopShowingDialogDown) {
    enum class Upper { Consumes, Passes, Exiting, Hidden };
    struct Case {
        const char* name;
        Upper upper;
        bool lowerPasses;
        Log expected;
        bool lowerStillShowing;
    };
    // A dialog that consumes the key is dismissed by it, which is why the lower one stops showing
    // when the key gets as far as it. When both pass, both stay and the screen handles the key
    // with sound on.
    const Case cases[] = {
        {"upper consumes", Upper::Consumes, false, {"UpperDlg"}, true},
        {"upper passes", Upper::Passes, false, {"UpperDlg", "LowerDlg"}, false},
        {"upper exiting", Upper::Exiting, false, {"LowerDlg"}, false},
        {"upper hidden", Upper::Hidden, false, {"LowerDlg"}, false},
        {"both pass", Upper::Passes, true, {"UpperDlg", "LowerDlg", "screen(true)"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LowerDlg* lower = Get<LowerDlg>();
        UpperDlg* upper = Get<UpperDlg>();
        lower->passes = c.lowerPasses;
        upper->passes = c.upper == Upper::Passes;
        lower->Show();
        upper->Show();
        // Exiting and hidden both begin with a dismissal; only the hidden case lets the exit clip
        // run out. A dialog still playing that clip must already be skipped.
        if (c.upper == Upper::Exiting || c.upper == Upper::Hidden) upper->Dismiss();
        if (c.upper == Upper::Hidden) FinishExit();
        log.clear();

        PressBack();
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(lower->IsShowing(), c.lowerStillShowing);
        // Dismisses both whatever state the case left them in, then waits out the clip, so the
        // next case starts with neither showing.
        lower->Dismiss();
        upper->Dismiss();
        FinishExit();
    }
}

TEST_F(ActivityTest, BackKeyWithNoDialogClicksAndCancelsTheLastToast) {
    CreateMgr();
    auto* res = runtime.scene.CreateNode("ResVeltra")->AddComponent<ResVeltra>();
    res->sMenu = Clip("menu", 0.1f);
    runtime.scene.CreateNode("toasts")->AddComponent<ToastMgr>();
    // The toast layout is built in code: the root carries the toast component and the canvas group
    // that the component's field must point to.
    pf::Prefab layout("layToast", [] {
        auto root = std::make_unique<pf::Node>("layToast");
        root->AddComponent<UIToast>()->canvas = root->AddComponent<pf::CanvasGroup>();
        return root;
    });
    ToastMgr::Show(&layout, "hello");
    // Gives the toast time to become current; without the check below, its absence at the end
    // would prove nothing.
    RunFrames(2);
    ASSERT_NE(ToastMgr::Current(), nullptr);

    PressBack();
    EXPECT_EQ(log, Log{"screen(true)"});
    ASSERT_EQ(PlayedCount(), 1);
    EXPECT_EQ(Mixer().History()[0].clip, "menu");
    EXPECT_TRUE(Mixer().History()[0].oneShot);
    EXPECT_EQ(ToastMgr::Current(), nullptr);  // gone without its fade-out
}

TEST_F(ActivityTest, OneOrientationRoutinePerFrameInWhichTheSizeChanged) {
    RunFrames(3);
    EXPECT_EQ(screen->orientationRoutines, 0);
    runtime.screen.SetSize(1280, 720);
    RunFrames(3);
    EXPECT_EQ(screen->orientationRoutines, 1);
    EXPECT_EQ(screen->GetResolution().width, 1280);
    runtime.screen.SetSize(720, 1280);
    RunFrames(1);
    // Going from 720 to 800 wide stays portrait yet still counts, since the size is what is
    // compared. These two changes fall in separate frames and add two routines to the first one,
    // making three.
    runtime.screen.SetSize(800, 1280);
    RunFrames(1);
    EXPECT_EQ(screen->orientationRoutines, 3);
}

TEST_F(ActivityTest, FocusAndPauseReachTheirHooks) {
    using Type = pf::InputEvent::Type;
    // For focus, true means gained and false lost; for pause, true means paused and false resumed.
    // All four are queued before one frame, so they must be delivered in queue order. The Escape
    // key in them is filler and must not act as a back press.
    for (auto [type, flag] : {std::pair{Type::Focus, false}, std::pair{Type::Pause, true},
                              std::pair{Type::Pause, false}, std::pair{Type::Focus, true}}) {
        runtime.QueueInput({type, {}, pf::Key::Escape, flag});
    }
    RunFrames(1);
    EXPECT_EQ(log, (Log{"unfocus", "pause", "resume", "focus"}));
}

}  // namespace
}  // namespace gg

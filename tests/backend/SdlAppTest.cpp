/*
 * Runs the real window backend on SDL's dummy drivers and checks what passes between SDL and the
 * runtime. Tests push events into SDL's queue, run whole frames, and then look at the runtime's
 * input and screen size, at the frame counters or at pixels read back. Events take effect only
 * when a frame runs, so a press and its release are given separate frames where both matter. The
 * last tests open the app themselves, to watch the order of start-up and a failing audio device.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include "TestAssets.h"
#include "UiTestScene.h"
#include "platform/audio/NullMixer.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/backend/sdl/SdlMixer.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

namespace pf {
namespace {

// Counts the frames in which the key is reported as newly pressed or released, so a report that
// lasts two frames would count twice.
class KeyWatcher : public Component {
  public:
    void Update() override {
        presses += Runtime::Current()->input.GetKeyDown(Key::Escape) ? 1 : 0;
        releases += Runtime::Current()->input.GetKeyUp(Key::Escape) ? 1 : 0;
    }
    int presses = 0;
    int releases = 0;
};

// The window backend on SDL's dummy video and audio drivers: no display.
class SdlAppTest : public testing::Test {
  protected:
    // Done here and not in a constructor because ASSERT_NE returns from its function, which a
    // constructor does not allow. The final 0 of setenv keeps a driver already chosen in the
    // environment.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        SdlApp::Options options;
        options.assetDir = assets.Dir();
        app = SdlApp::Open(rt, options);
        ASSERT_NE(app, nullptr);
        // Made after Open, when the runtime has its screen size.
        ui = std::make_unique<UiTestScene>(rt);
    }
    // Waits on the frame counter and not on a number of RunOnce calls, so a call that runs no
    // frame does no harm.
    void RunFrames(int frames) {
        long until = app->FramesRun() + frames;
        while (app->FramesRun() < until) ASSERT_TRUE(app->RunOnce());
    }
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Escape(Uint32 type, Uint8 repeat) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.repeat = repeat;
        return e;
    }
    // SDL gives touches as fractions of the window, so 0.5 is the middle, where mouse events use
    // pixels. Press and release share one finger id so that they belong to the same touch.
    static SDL_Event Finger(Uint32 type, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = 7;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    // Members are destroyed from the bottom up: the scene goes first, then the app, and the
    // runtime both were given goes after them.
    TestAssets assets;
    Runtime rt;
    std::unique_ptr<SdlApp> app;
    std::unique_ptr<UiTestScene> ui;
};

TEST_F(SdlAppTest, OpensAPortraitWindowAndDrawsAFrameThatReadsBack) {
    EXPECT_EQ(rt.screen.Width(), 540);
    EXPECT_EQ(rt.screen.Height(), 960);
    EXPECT_STREQ(SDL_GetWindowTitle(app->Window()), "Gem Grid");
    ui->Box("box", {360, 640}, {200, 200}, Color::Red());
    RunFrames(1);
    SurfacePtr frame = app->ReadBack();
    ASSERT_NE(frame, nullptr);
    // The pitch is in bytes and a pixel takes four, so this is pixel (270, 480), the middle of the
    // 540 x 960 window and the centre of the box.
    const auto* pixel = static_cast<const Uint8*>(frame->pixels) + 480 * frame->pitch + 270 * 4;
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
}

// The window draws exactly the frames that the runtime counts as redrawn,
// which is what the headless driver reports.
TEST_F(SdlAppTest, AnUnchangedFrameRunsItsUpdatesButIsNotDrawn) {
    Image& box = ui->Box("box", {360, 640}, {200, 200}, Color::Red());
    // Lets the first draws pass, so the counts below start from a scene at rest.
    RunFrames(3);
    long drawn = app->FramesDrawn();
    long counted = rt.Redraws();
    // Counts run from that starting point and add up over the steps: the press is the second draw
    // in all, not two draws of its own.
    auto expectDrawn = [&](long more, const char* what) {
        EXPECT_EQ(app->FramesDrawn(), drawn + more) << what;
        EXPECT_EQ(rt.Redraws(), counted + more) << what;
    };
    RunFrames(4);
    expectDrawn(0, "idle");
    box.SetColor(Color::White());
    RunFrames(1);
    expectDrawn(1, "a colour change");
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 10, 10));
    RunFrames(2);
    // Two frames ran but only one was drawn, so the press does not keep the window redrawing.
    expectDrawn(2, "a press, then an idle frame");
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    // Nothing in the scene changed, but the window's content may be lost, so the frame has to be
    // drawn again, and the runtime counts it too.
    Push(exposed);
    RunFrames(1);
    expectDrawn(3, "an exposed window");
}

TEST_F(SdlAppTest, MouseAndTouchReachAButtonAsOneClick) {
    struct Case {
        const char* what;
        std::vector<SDL_Event> down, up;
    } cases[] = {
        {"mouse", {Mouse(SDL_MOUSEBUTTONDOWN, 270, 480)}, {Mouse(SDL_MOUSEBUTTONUP, 270, 480)}},
        // A touch also arrives as synthetic mouse events, which must not count twice.
        {"touch",
         {Finger(SDL_FINGERDOWN, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONDOWN, 270, 480)},
         {Finger(SDL_FINGERUP, 0.5f, 0.5f), Mouse(SDL_MOUSEBUTTONUP, 270, 480)}},
    };
    // This id is how SDL marks mouse events it makes from touches; without it the pair would look
    // like a second, real click.
    cases[1].down[1].button.which = SDL_TOUCH_MOUSEID;
    cases[1].up[1].button.which = SDL_TOUCH_MOUSEID;
    ui->Box("far", {100, 100}, {100, 100}, Color::White()).node().AddComponent<Button>();
    auto* button =
        ui->Box("OnBtnPlay", {360, 640}, {200, 200}, Color::White()).node().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&clicks] { ++clicks; });
    for (const Case& c : cases) {
        clicks = 0;
        for (const SDL_Event& e : c.down) Push(e);
        // The press gets a frame of its own before the release is queued.
        RunFrames(1);
        for (const SDL_Event& e : c.up) Push(e);
        RunFrames(1);
        EXPECT_EQ(clicks, 1) << c.what;
    }
}

TEST_F(SdlAppTest, EscapeIsTheBackKeyAndAResizeIsTheNewScreenSize) {
    auto* watcher = rt.scene.CreateNode("watcher")->AddComponent<KeyWatcher>();
    Push(Escape(SDL_KEYDOWN, 0));
    SDL_SetWindowSize(app->Window(), 600, 800);
    RunFrames(1);
    EXPECT_EQ(watcher->presses, 1);
    EXPECT_EQ(watcher->releases, 0);
    EXPECT_EQ(rt.screen.Width(), 600);
    EXPECT_EQ(rt.screen.Height(), 800);
    // The safe area follows the resize and covers the whole window.
    EXPECT_EQ(rt.screen.SafeArea(), Rect(0, 0, 600, 800));
}

// Holding the key repeats its press; only the one release counts, and a
// release of a press this window never saw is not one.
TEST_F(SdlAppTest, TheBackKeyIsReleasedOnceHoweverLongItIsHeld) {
    auto* watcher = rt.scene.CreateNode("watcher")->AddComponent<KeyWatcher>();
    // No press came first, so this release must be dropped.
    Push(Escape(SDL_KEYUP, 0));
    RunFrames(1);
    EXPECT_EQ(watcher->releases, 0) << "a stray release";
    Push(Escape(SDL_KEYDOWN, 0));
    RunFrames(1);
    // SDL marks key presses repeated by holding with a nonzero repeat; none of the three may raise
    // the press count.
    for (int i = 0; i < 3; ++i) Push(Escape(SDL_KEYDOWN, 1));
    RunFrames(2);
    EXPECT_EQ(watcher->presses, 1);
    EXPECT_EQ(watcher->releases, 0) << "still held";
    Push(Escape(SDL_KEYUP, 0));
    // The second frame shows that the release is reported for one frame only.
    RunFrames(2);
    EXPECT_EQ(watcher->releases, 1);
}

TEST_F(SdlAppTest, NeverSleepInhibitsTheScreenSaverAndSystemSettingAllowsIt) {
    rt.screen.SetSleepTimeout(Screen::kNeverSleep);
    // The setting reaches SDL while a frame runs, not at the call itself.
    RunFrames(1);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    rt.screen.SetSleepTimeout(Screen::kSystemSetting);
    RunFrames(1);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
}

TEST_F(SdlAppTest, PlaysThroughTheSdlMixer) {
    // The dummy audio driver opens like a real device, so the silent fallback must not be in use.
    EXPECT_NE(dynamic_cast<SdlMixer*>(&rt.Mixer()), nullptr);
}

// The scene is built once audio runs, at the window's size but before the
// window is made; the sprites it shows are on screen in the first frame.
TEST(SdlAppBuildTest, BuildsTheSceneBeforeTheWindowAndShowsItsSpritesFirst) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    TestAssets assets;
    Runtime rt;
    std::unique_ptr<UiTestScene> ui;
    SdlApp::Options options;
    options.assetDir = assets.Dir();
    // Starts as true so that the check below also fails if the callback never ran.
    bool hadWindow = true;
    int width = 0, height = 0;
    bool hadMixer = false;
    std::unique_ptr<SdlApp> app = SdlApp::Open(rt, options, [&](SdlApp& opening) {
        hadWindow = opening.Window() != nullptr;
        width = rt.screen.Width();
        height = rt.screen.Height();
        hadMixer = dynamic_cast<SdlMixer*>(&rt.Mixer()) != nullptr;
        ui = std::make_unique<UiTestScene>(rt);
        ui->Box("red", {360, 640}, {200, 200}, Color::White())
            .SetSprite(UiTestScene::MakeSprite("red", 4, 4));
    });
    ASSERT_NE(app, nullptr);
    EXPECT_FALSE(hadWindow);
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    EXPECT_TRUE(hadMixer) << "the scene loads its sounds as it is built";
    while (app->FramesDrawn() < 1) ASSERT_TRUE(app->RunOnce());
    SurfacePtr frame = app->ReadBack();
    ASSERT_NE(frame, nullptr);
    const auto* pixel = static_cast<const Uint8*>(frame->pixels) + 480 * frame->pitch + 270 * 4;
    // A texture that was not loaded would show as a plain white box, with green and blue at 255
    // too.
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 0);
}

TEST(SdlAppAudioTest, AnAudioDeviceThatCannotOpenGivesOneLineAndSilence) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    const char* previous = getenv("SDL_AUDIODRIVER");
    // Copied, because setenv may invalidate the text getenv returned.
    std::string saved = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-audio-driver", 1);
    LogCapture log;
    Runtime rt;
    std::unique_ptr<SdlApp> app = SdlApp::Open(rt, {});
    // A missing audio device does not stop the app from opening.
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("runs silent"));
    EXPECT_NE(dynamic_cast<NullMixer*>(&rt.Mixer()), nullptr);
    // Put back because the other tests set the driver without overwriting, so the unusable name
    // would stay for them.
    setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

}  // namespace
}  // namespace pf

// The desktop backend: a resizable, high-DPI aware portrait window, the SDL
// mixer (or silence), input from mouse, touch and keyboard, and the paced
// frame loop. Frames run at the clock's target rate with the loop asleep in
// between; a frame in which nothing visible changed runs its updates but is
// not drawn, so an idle game costs almost no CPU.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/sdl/SdlInput.h"
#include "platform/backend/sdl/SurfacePtr.h"

struct SDL_Window;
struct SDL_Renderer;

namespace pf {

class Runtime;
class SceneRenderer;
class GlDriverPreload;
class SdlLibraries;

class SdlApp {
  public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Gem Grid";
        std::filesystem::path assetDir;  // empty: the default asset folder
        std::string fontFile;            // empty: found through fontconfig
        bool audio = true;
    };

    // Builds the scene of the app that is opening.
    using BuildScene = std::function<void(SdlApp&)>;

    // Opens the window; null after one error line when there is no display.
    // `buildScene`, when given, runs once SDL and the audio have started and
    // the screen has the window's size, before the window is made: the
    // sprites the scene shows then decode while the window and its renderer
    // start.
    static std::unique_ptr<SdlApp> Open(Runtime& rt, Options options,
                                        const BuildScene& buildScene = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Runs until the window closes or Quit(); returns the exit status.
    int Run();
    // One turn of the loop: sleeps until the next frame or an event, handles
    // the events, and runs (and maybe draws) the frame when it is due.
    // False once the loop should end.
    bool RunOnce();
    void Quit() { quit_ = true; }

    long FramesRun() const { return framesRun_; }
    long FramesDrawn() const { return framesDrawn_; }
    // Draws the current frame and reads it back before presenting it; null
    // on failure.
    SurfacePtr ReadBack();
    SDL_Window* Window() const { return window_; }

  private:
    SdlApp(Runtime& rt, Options options);
    bool StartVideo();
    bool CreateWindow(const BuildScene& buildScene);
    // The GL ES 2 renderer where there is one, else SDL's first accelerated one, else software.
    SDL_Renderer* CreateRenderer();
    // The index of SDL's render driver of that name; -1 when there is none.
    static int DriverIndex(const char* name);
    void OpenAudio();
    void SyncScreenSize();
    // The screen at the window's asked-for size, until the window tells its own.
    void PresetScreenSize();
    void HandleEvent(const SDL_Event& event);
    void PumpEvents(double wait);
    void RunFrame(double now);
    void ApplySleepTimeout();
    void Draw();

    Runtime& rt_;
    Options options_;
    std::unique_ptr<SdlLibraries> libraries_;
    std::unique_ptr<GlDriverPreload> glPreload_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    SdlInput input_;
    FramePacer pacer_;
    long framesRun_ = 0;
    long framesDrawn_ = 0;
    int sleepTimeout_ = 0;
    bool sleepApplied_ = false;
    bool quit_ = false;
    bool ownsMixer_ = false;
};

}  // namespace pf

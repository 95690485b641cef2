// The backend without a window or display: a virtual clock the caller steps,
// the recording mixer, and a software render of the very same frame the
// window would show, into an SDL surface and from there into a PNG file.
// Tests, the automation driver and --screenshot run on it.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/headless/VirtualClock.h"
#include "platform/core/Color.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace pf {

class NullMixer;
class Runtime;
class SceneRenderer;
class SdlLibraries;

class HeadlessBackend {
  public:
    struct Options {
        int width = 720;
        int height = 1280;
        double frameSeconds = 1.0 / 45.0;
        std::filesystem::path assetDir;  // empty: the default asset folder
        std::string fontFile;            // empty: found through fontconfig
    };

    // Sets the runtime's screen size and gives it a NullMixer on its clock.
    HeadlessBackend(Runtime& rt, Options options);
    ~HeadlessBackend();
    HeadlessBackend(const HeadlessBackend&) = delete;
    HeadlessBackend& operator=(const HeadlessBackend&) = delete;

    Runtime& GetRuntime() { return rt_; }
    NullMixer& Mixer() { return *mixer_; }
    const VirtualClock& Clock() const { return clock_; }
    const Options& GetOptions() const { return options_; }

    // Advances `seconds` of real time, running every frame that falls in it;
    // returns the number of frames run.
    int Step(double seconds);
    // Exactly one frame.
    void Frame();

    // Draws the scene as it stands into the backend's surface (made on first
    // use, so runs that never render never load fonts or textures).
    SDL_Surface* Render();
    // Renders and writes a PNG; false after one error line on failure.
    bool SavePng(const std::filesystem::path& file);
    // A pixel of the last render, (0, 0) at the top-left.
    Color PixelAt(int x, int y) const;

  private:
    bool EnsureTarget();

    Runtime& rt_;
    Options options_;
    VirtualClock clock_;
    NullMixer* mixer_ = nullptr;
    std::unique_ptr<SdlLibraries> libraries_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace pf

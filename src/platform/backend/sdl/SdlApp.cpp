#include "platform/backend/sdl/SdlApp.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Runtime.h"
#include "platform/assets/AssetDir.h"
#include "platform/audio/NullMixer.h"
#include "platform/backend/sdl/FontSearch.h"
#include "platform/backend/sdl/GlDriverPreload.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SdlMixer.h"
#include "platform/backend/sdl/SpritePrefetch.h"
#include "platform/backend/sdl/UiDrawer.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

double NowSeconds() {
    return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// A start decodes on a few threads, each of which would get an allocator arena of its own
// that keeps its pages; and once a large block is freed, glibc serves blocks up to its size
// from the heap, where freed pixels stay resident. Two arenas serve a start's threads, and
// blocks from 128 KiB up (pixels, textures) are always mapped apart and returned when freed.
void KeepTheHeapSmall() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

}  // namespace

std::unique_ptr<SdlApp> SdlApp::Open(Runtime& rt, Options options, const BuildScene& buildScene) {
    KeepTheHeapSmall();
    std::unique_ptr<SdlApp> app(new SdlApp(rt, std::move(options)));
    if (!app->CreateWindow(buildScene)) return nullptr;
    return app;
}

SdlApp::SdlApp(Runtime& rt, Options options) : rt_(rt), options_(std::move(options)) {
    if (options_.assetDir.empty()) options_.assetDir = AssetDir::Default();
}

SdlApp::~SdlApp() {
    // The SDL mixer needs SDL, which ends with this app; the runtime may
    // outlive it, so it goes back to silence first.
    if (ownsMixer_) rt_.SetMixer(std::make_unique<NullMixer>(rt_.clock, options_.assetDir));
    scene_.reset();
    // A window that did not open leaves its font search untaken; SDL_ttf stops after this.
    FontSearch::Discard();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool SdlApp::StartVideo() {
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    libraries_ = std::make_unique<SdlLibraries>();
    // The font is looked up and opened (SDL_ttf runs now) while the display and the renderer
    // start, not after them.
    if (options_.fontFile.empty()) FontSearch::Start();
    // SDL has loaded what its start needs; the GL libraries load while the display connects.
    if (GlDriverPreload::Worthwhile(GlDriverPreload::Current()))
        glPreload_ = std::make_unique<GlDriverPreload>();
    if (!libraries_->StartVideo()) {
        Log::Error(std::string("Window: cannot start SDL video (") + SDL_GetError() +
                   "); without a display, run headless with --driver or --screenshot");
        return false;
    }
    // SDL falls back to an invisible driver when there is no display; a
    // window nobody sees is only wanted when asked for (tests do).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || *asked == '\0')) {
        Log::Error("Window: no display (SDL could only start its '" + driver +
                   "' video driver); set DISPLAY, or run headless with --driver or --screenshot");
        return false;
    }
    return true;
}

bool SdlApp::CreateWindow(const BuildScene& buildScene) {
    if (!StartVideo()) return false;
    OpenAudio();
    PresetScreenSize();
    std::unique_ptr<SpritePrefetch> prefetch;
    if (buildScene) {
        buildScene(*this);
        unsigned threads = std::clamp(std::thread::hardware_concurrency(), 2u, 5u) - 1;
        prefetch = std::make_unique<SpritePrefetch>(options_.assetDir / "sprites",
                                                    UiDrawer::ShownTextureKeys(rt_), threads);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, options_.width, options_.height, flags);
    if (window_ != nullptr) renderer_ = CreateRenderer();
    glPreload_.reset();
    if (renderer_ == nullptr) {
        Log::Error(std::string("Window: cannot open a window (") + SDL_GetError() + ")");
        return false;
    }
    SyncScreenSize();
    scene_ = std::make_unique<SceneRenderer>(
        renderer_, SceneRenderer::Options{options_.assetDir, options_.fontFile},
        std::move(prefetch));
    return true;
}

SDL_Renderer* SdlApp::CreateRenderer() {
    SDL_Renderer* renderer = nullptr;
    // SDL's OpenGL renderer compiles all of its shaders when it starts; the GL ES 2 one compiles
    // each the first time a frame needs it. They draw the same pixels, and with a software GL
    // (or on a phone) the shaders never needed are a good part of the wait for the first frame.
    // A driver the user names is left to SDL.
    int preferred = DriverIndex("opengles2");
    if (preferred >= 0 && SDL_GetHint(SDL_HINT_RENDER_DRIVER) == nullptr) {
        // SDL turns batching off for a renderer picked by index unless told.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        renderer = SDL_CreateRenderer(window_, preferred, SDL_RENDERER_ACCELERATED);
    }
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) renderer = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

int SdlApp::DriverIndex(const char* name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

void SdlApp::OpenAudio() {
    std::unique_ptr<SdlMixer> mixer = options_.audio ? SdlMixer::Open(options_.assetDir) : nullptr;
    if (mixer) {
        ownsMixer_ = true;
        rt_.SetMixer(std::move(mixer));
    } else {
        rt_.SetMixer(std::make_unique<NullMixer>(rt_.clock, options_.assetDir));
    }
}

void SdlApp::PresetScreenSize() {
    rt_.screen.SetSize(options_.width, options_.height);
    rt_.screen.SetSafeAreaInsets(0, 0, 0, 0);
}

void SdlApp::SyncScreenSize() {
    SdlInput::View view;
    SDL_GetWindowSize(window_, &view.windowWidth, &view.windowHeight);
    if (SDL_GetRendererOutputSize(renderer_, &view.pixelWidth, &view.pixelHeight) != 0) {
        view.pixelWidth = view.windowWidth;
        view.pixelHeight = view.windowHeight;
    }
    input_.SetView(view);
    rt_.screen.SetSize(view.pixelWidth, view.pixelHeight);
    rt_.screen.SetSafeAreaInsets(0, 0, 0, 0);
    rt_.scene.MarkChanged();
}

int SdlApp::Run() {
    while (RunOnce()) {
    }
    return 0;
}

bool SdlApp::RunOnce() {
    pacer_.SetRate(rt_.clock.TargetFrameRate());
    PumpEvents(pacer_.WaitTime(NowSeconds()));
    if (quit_) return false;
    double now = NowSeconds();
    if (pacer_.WaitTime(now) <= 0) RunFrame(now);
    return !quit_;
}

void SdlApp::PumpEvents(double wait) {
    SDL_Event event;
    // The wait is where the loop sleeps; any event ends it early.
    int timeoutMs = int(std::ceil(wait * 1000.0));
    if (timeoutMs > 0 && SDL_WaitEventTimeout(&event, timeoutMs) != 0) HandleEvent(event);
    while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void SdlApp::HandleEvent(const SDL_Event& event) {
    switch (input_.Handle(event, rt_)) {
        case SdlInput::Result::Quit:
            quit_ = true;
            break;
        case SdlInput::Result::Redraw:
            // Marks the scene changed, so the next frame draws, whole.
            SyncScreenSize();
            if (scene_) scene_->DiscardPicture();
            break;
        case SdlInput::Result::Input:
        case SdlInput::Result::None:
            break;
    }
}

void SdlApp::RunFrame(double now) {
    float delta = float(pacer_.BeginFrame(now));
    rt_.Frame(delta);
    ++framesRun_;
    ApplySleepTimeout();
    if (rt_.FrameNeedsRedraw()) Draw();
}

void SdlApp::ApplySleepTimeout() {
    int timeout = rt_.screen.SleepTimeout();
    if (sleepApplied_ && timeout == sleepTimeout_) return;
    sleepApplied_ = true;
    sleepTimeout_ = timeout;
    if (timeout == Screen::kNeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void SdlApp::Draw() {
    scene_->Draw(rt_);
    SDL_RenderPresent(renderer_);
    if (framesDrawn_++ == 0)
        Log::Info("Window: first frame presented " + std::to_string(SDL_GetTicks64()) +
                  " ms after SDL started");
}

SurfacePtr SdlApp::ReadBack() {
    scene_->Draw(rt_);
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return nullptr;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface == nullptr) return nullptr;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                             surface->pitch) != 0) {
        return nullptr;
    }
    return surface;
}

}  // namespace pf

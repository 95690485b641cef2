/*
 * Runs the game without a window: Step and Frame drive the runtime by fixed time steps, and Render
 * draws its present state into a memory surface. Simulation needs no renderer, so SDL and the
 * surface are set up only at the first Render or SavePng. Drawing does not advance the frame
 * clock, and PixelAt reads whatever the last Render left behind.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Runtime.h"
#include "platform/assets/AssetDir.h"
#include "platform/audio/NullMixer.h"
#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/core/Log.h"

namespace pf {

HeadlessBackend::HeadlessBackend(Runtime& rt, Options options)
    : rt_(rt), options_(std::move(options)), clock_(options_.frameSeconds) {
    // The default has to be filled in before the mixer below and, later, the scene renderer take
    // their copy of the folder.
    if (options_.assetDir.empty()) options_.assetDir = AssetDir::Default();
    rt_.screen.SetSize(options_.width, options_.height);
    // The size is read back from the screen, so the surface made later matches what the runtime
    // reports and not merely what was asked for.
    options_.width = rt_.screen.Width();
    options_.height = rt_.screen.Height();
    auto mixer = std::make_unique<NullMixer>(rt_.clock, options_.assetDir);
    // The runtime takes ownership in the next step, so the plain pointer is taken first;
    // afterwards the local one is empty.
    mixer_ = mixer.get();
    rt_.SetMixer(std::move(mixer));
}

HeadlessBackend::~HeadlessBackend() {
    // Teardown runs against the order of creation: the scene was given the renderer, and the
    // renderer draws into the surface, so each goes before what it uses.
    scene_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

int HeadlessBackend::Step(double seconds) {
    int frames = clock_.Advance(seconds);
    // Every frame gets the clock's fixed step, however long a time was passed in; the return value
    // tells how many frames ran, which may be none.
    for (int i = 0; i < frames; ++i) rt_.Frame(float(clock_.FrameSeconds()));
    return frames;
}

void HeadlessBackend::Frame() {
    clock_.AdvanceOneFrame();
    rt_.Frame(float(clock_.FrameSeconds()));
}

bool HeadlessBackend::EnsureTarget() {
    // The renderer is the last SDL object made, so its presence shows that the target is complete
    // and can be reused.
    if (renderer_ != nullptr) return true;
    if (!libraries_) libraries_ = std::make_unique<SdlLibraries>(false);
    // Scaled sprites are filtered as in the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32,
                                              SDL_PIXELFORMAT_RGBA32);
    if (surface_ != nullptr) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_ == nullptr) {
        Log::Error(std::string("Headless: cannot make a software renderer (") + SDL_GetError() +
                   ")");
        return false;
    }
    SceneRenderer::Options sceneOptions;
    sceneOptions.assetDir = options_.assetDir;
    sceneOptions.fontFile = options_.fontFile;
    // Renders come on demand, seconds apart: nothing to keep between them.
    sceneOptions.retained = false;
    scene_ = std::make_unique<SceneRenderer>(renderer_, sceneOptions);
    return true;
}

SDL_Surface* HeadlessBackend::Render() {
    if (!EnsureTarget()) return nullptr;
    scene_->Draw(rt_);
    // SDL may queue drawing commands; presenting flushes them, so the surface holds the finished
    // picture when it is returned. The backend still owns it, and the next Render draws over it.
    SDL_RenderPresent(renderer_);
    return surface_;
}

bool HeadlessBackend::SavePng(const std::filesystem::path& file) {
    // A fresh render is made for each file, so the picture shows the state at this call and not
    // that of an earlier Render.
    SDL_Surface* surface = Render();
    if (surface == nullptr) return false;
    if (IMG_SavePNG(surface, file.c_str()) != 0) {
        Log::Error("Screenshot: cannot write " + file.string() + " (" + IMG_GetError() + ")");
        return false;
    }
    return true;
}

Color HeadlessBackend::PixelAt(int x, int y) const {
    // Before the first render, and outside the surface, the answer is the clear colour.
    if (surface_ == nullptr || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h)
        return Color::Clear();
    // Rows are stepped by pitch, in bytes, because a row may be padded beyond its width times 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    Uint32 pixel = *reinterpret_cast<const Uint32*>(row + x * 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    // Channels are scaled from 0..255 to 0..1, so 51 becomes 0.2.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace pf

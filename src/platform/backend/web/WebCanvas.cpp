#include "platform/backend/web/WebCanvas.h"

#include <SDL.h>

#include <string>

#include "platform/backend/sdl/SceneRenderer.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/core/Log.h"

extern "C" {
// library_gemgrid.js: tells the page that its `count`th frame was drawn.
void gemgrid_js_frame_drawn(int count);
}

namespace pf {

std::unique_ptr<WebCanvas> WebCanvas::Open(Options options) {
    std::unique_ptr<WebCanvas> canvas(new WebCanvas(std::move(options)));
    if (!canvas->Create()) return nullptr;
    return canvas;
}

WebCanvas::WebCanvas(Options options)
    : options_(std::move(options)), width_(options_.width), height_(options_.height) {}

WebCanvas::~WebCanvas() {
    scene_.reset();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
}

bool WebCanvas::Create() {
    // The page reads touches, keys and the pointer itself (it knows the
    // letterbox and the first finger); SDL's own copies would only pile up.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    libraries_ = std::make_unique<SdlLibraries>(true);
    if (!libraries_->Ok()) {
        Log::Error(std::string("Canvas: cannot start SDL video (") + SDL_GetError() + ")");
        return false;
    }
    for (Uint32 type :
         {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_FINGERDOWN,
          SDL_FINGERUP, SDL_FINGERMOTION, SDL_KEYDOWN, SDL_KEYUP, SDL_TEXTINPUT})
        SDL_EventState(type, SDL_IGNORE);
    window_ = SDL_CreateWindow("Gem Grid", 0, 0, width_, height_, 0);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (window_ != nullptr && renderer_ == nullptr)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        Log::Error(std::string("Canvas: no drawing context (") + SDL_GetError() + ")");
        return false;
    }
    SceneRenderer::Options sceneOptions;
    sceneOptions.assetDir = options_.assetDir;
    sceneOptions.fontFile = options_.fontFile;
    scene_ = std::make_unique<SceneRenderer>(renderer_, sceneOptions);
    return true;
}

void WebCanvas::Resize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    SDL_SetWindowSize(window_, width, height);
    if (scene_) scene_->DiscardPicture();
}

void WebCanvas::Draw(Runtime& rt) {
    // Window events reach the renderer through SDL's queue (its viewport
    // follows a resize); nothing else is read from there.
    SDL_PumpEvents();
    // A lost context takes the kept picture with it.
    if (SDL_HasEvents(SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET)) scene_->DiscardPicture();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    scene_->Draw(rt);
    SDL_RenderPresent(renderer_);
    gemgrid_js_frame_drawn(int(++framesDrawn_));
}

}  // namespace pf

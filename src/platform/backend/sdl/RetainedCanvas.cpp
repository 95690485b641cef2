/*
 * Holds a picture in a canvas texture of the output size, with a scratch texture beside it on the
 * software renderer. Ensure comes first in a frame and makes or remakes the targets; the caller
 * then draws, calls SetHasPicture once the canvas is complete, and has Show copy it to the screen.
 * The picture counts as kept until Discard or a rebuild.
 */
#include "platform/backend/sdl/RetainedCanvas.h"

#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace pf {

RetainedCanvas::RetainedCanvas(SDL_Renderer* renderer, Uint32 surfaceFormat) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr)
        clipsExactly_ = std::strcmp(info.name, "software") != 0;
    if (clipsExactly_) return;
    // Drawn into a target of another format, a blend rounds differently.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    // A renderer made on a bare surface has no window, and then the format handed in decides.
    Uint32 windowFormat =
        window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (windowFormat != SDL_PIXELFORMAT_UNKNOWN) {
        format_ = windowFormat;
    } else if (surfaceFormat != 0) {
        format_ = surfaceFormat;
    }
}

RetainedCanvas::~RetainedCanvas() {
    Release();
}

void RetainedCanvas::Release() {
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
    if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
    canvas_ = scratch_ = nullptr;
    hasPicture_ = false;
}

SDL_Texture* RetainedCanvas::MakeTarget(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (texture != nullptr) {
        // Copies must replace what is below and not be filtered, so that kept pixels arrive
        // unchanged.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

bool RetainedCanvas::Ensure(int width, int height) {
    if (failed_ || width <= 0 || height <= 0) return false;
    if (canvas_ != nullptr && width == width_ && height == height_) return true;
    // Also clears hasPicture_, as new textures start without defined content.
    Release();
    width_ = width;
    height_ = height;
    canvas_ = MakeTarget(width, height);
    if (canvas_ != nullptr && !clipsExactly_) scratch_ = MakeTarget(width, height);
    if (canvas_ == nullptr || (!clipsExactly_ && scratch_ == nullptr)) {
        Log::Error(std::string("RetainedCanvas: no render target (") + SDL_GetError() +
                   "); every frame is drawn whole");
        Release();
        failed_ = true;
        return false;
    }
    return true;
}

// Needs the canvas, so it may be called only after Ensure returned true.
void RetainedCanvas::Show() {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
}

}  // namespace pf

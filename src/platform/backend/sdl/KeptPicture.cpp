/*
 * Carries one frame's pixels over to the next, on the screen while that proves to work and in a
 * render target after that. A frame is bracketed by Begin, which picks the target and settles
 * whether the old pixels can be built upon, and End, which puts the result on the screen and
 * plants a fresh mark. The next Begin reads that mark, so nothing else may draw over the probe
 * pixel in between.
 */
#include "platform/backend/sdl/KeptPicture.h"

#include <cstring>
#include <string>

#include "platform/backend/sdl/SolidFill.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

// Seven marks in turn: a screen that shows the picture of two to seven
// frames ago (buffers swapped in a ring) shows another mark than expected.
Uint32 MarkOf(Uint32 argb, unsigned frame) {
    // bits runs from 1 to 7 and is never 0, so a mark always differs from the colour it hides.
    // Each bit flips the lowest bit of red, green or blue: frame 5 gives bits 6, which turns
    // 0xFF204060 into 0xFF204161.
    unsigned bits = 1 + frame % 7;
    return argb ^ ((bits & 1) << 16) ^ ((bits & 2) << 7) ^ ((bits & 4) >> 2);
}

}  // namespace

KeptPicture::KeptPicture(SDL_Renderer* renderer, Uint32 surfaceFormat, SolidFill& solid)
    : renderer_(renderer), solid_(solid) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.name != nullptr)
        clipsExactly_ = std::strcmp(info.name, "software") != 0;
    if (clipsExactly_) return;
    // Drawn into a target of another format, a blend rounds differently.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    Uint32 windowFormat =
        window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (windowFormat != SDL_PIXELFORMAT_UNKNOWN) {
        format_ = windowFormat;
    } else if (surfaceFormat != 0) {
        format_ = surfaceFormat;
    }
}

KeptPicture::~KeptPicture() {
    Release();
}

void KeptPicture::Release() {
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
    if (scratch_ != nullptr) SDL_DestroyTexture(scratch_);
    canvas_ = scratch_ = nullptr;
    hasPicture_ = false;
    // The remembered probe colour belongs to the pixels just dropped, so End must read it afresh.
    probeKnown_ = false;
}

SDL_Texture* KeptPicture::MakeTarget() const {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
    }
    return texture;
}

bool KeptPicture::Begin(int width, int height) {
    if (failed_ || width <= 0 || height <= 0) return false;
    SDL_SetRenderTarget(renderer_, nullptr);
    if (width != width_ || height != height_) {
        Release();
        width_ = width;
        height_ = height;
    }
    // Checked before anything is drawn, since a draw over the probe would destroy the evidence.
    // With hasPicture_ cleared, the caller redraws the frame whole into the new canvas.
    if (onScreen_ && hasPicture_ && !ScreenKeptMark()) {
        Log::Info(
            "KeptPicture: the screen does not keep its pixels between frames; the picture "
            "is kept in a render target");
        onScreen_ = false;
        hasPicture_ = false;
    }
    if (!clipsExactly_ && scratch_ == nullptr) scratch_ = MakeTarget();
    if (!onScreen_ && canvas_ == nullptr) {
        canvas_ = MakeTarget();
        hasPicture_ = false;
    }
    if ((!clipsExactly_ && scratch_ == nullptr) || (!onScreen_ && canvas_ == nullptr)) {
        Log::Error(std::string("KeptPicture: no render target (") + SDL_GetError() +
                   "); every frame is drawn whole");
        Release();
        // Final for this object: each later Begin returns false at once, without another log line.
        failed_ = true;
        return false;
    }
    // The picture under the mark comes back before anything is drawn.
    if (onScreen_ && hasPicture_) Fill(probeColor_);
    SDL_SetRenderTarget(renderer_, Target());
    return true;
}

bool KeptPicture::ScreenKeptMark() {
    Uint32 seen = 0;
    if (SDL_RenderReadPixels(renderer_, &probe_, SDL_PIXELFORMAT_ARGB8888, &seen, 4) != 0)
        return false;
    return seen == mark_;
}

void KeptPicture::Fill(Uint32 argb) {
    solid_.Fill(probe_, {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)},
                SDL_BLENDMODE_NONE);
}

void KeptPicture::End(bool probeDrawn) {
    SDL_SetRenderTarget(renderer_, nullptr);
    hasPicture_ = true;
    if (!onScreen_) {
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
        return;
    }
    // Begin put the true colour back, so a frame that left the probe alone can reuse the earlier
    // reading and skip a slow read from the renderer.
    if (probeDrawn || !probeKnown_) {
        probeKnown_ = SDL_RenderReadPixels(renderer_, &probe_, SDL_PIXELFORMAT_ARGB8888,
                                           &probeColor_, 4) == 0;
    }
    mark_ = MarkOf(probeColor_, ++frames_);
    Fill(mark_);
}

}  // namespace pf

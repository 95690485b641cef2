// The last frame's picture, kept in a render target so that the next frame
// draws only what changed and then copies the whole picture to the screen.
// The target follows the output size; a size change, a reset of the
// renderer's targets or Discard() leave it without a picture, which the next
// frame redraws whole.
//
// SDL's software renderer scales a clipped copy differently from an
// unclipped one, so there a damaged rectangle is drawn unclipped into a
// scratch target and copied from it; other renderers clip exactly.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_render.h>

namespace pf {

class RetainedCanvas {
  public:
    // `surfaceFormat`: the pixel format of a software renderer's surface,
    // which the targets then share (SDL blends each format with its own
    // rounding); 0 for ARGB8888.
    RetainedCanvas(SDL_Renderer* renderer, Uint32 surfaceFormat);
    ~RetainedCanvas();
    RetainedCanvas(const RetainedCanvas&) = delete;
    RetainedCanvas& operator=(const RetainedCanvas&) = delete;

    // A target of the output size; false (after one log line) when the
    // renderer cannot make one, and the caller draws straight to the screen.
    bool Ensure(int width, int height);
    SDL_Texture* Target() const { return canvas_; }
    // Where damage is drawn before it is copied into Target(); null when the
    // renderer clips exactly and damage is drawn in place.
    SDL_Texture* Scratch() const { return scratch_; }

    // Whether Target() holds the picture of the last frame drawn.
    bool HasPicture() const { return hasPicture_; }
    void SetHasPicture() { hasPicture_ = true; }
    void Discard() { hasPicture_ = false; }

    // Copies the picture to the screen (the renderer's default target).
    void Show();

  private:
    void Release();
    SDL_Texture* MakeTarget(int width, int height);

    SDL_Renderer* renderer_;
    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* scratch_ = nullptr;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    int width_ = 0;
    int height_ = 0;
    bool clipsExactly_ = true;
    bool hasPicture_ = false;
    bool failed_ = false;
};

}  // namespace pf

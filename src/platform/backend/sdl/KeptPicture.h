// Where the last frame's picture stays between frames, so that the next one
// draws only what changed.
//
// Preferably on the screen itself: many renderers (SDL's software one,
// Mesa's under X) keep the back buffer's pixels across a present, and then a
// frame costs its damage and nothing else. No API promises it, so every
// frame checks: one probe pixel carries a mark that changes from frame to
// frame (the low bits of its colour, unseen), read back at the start of the
// next frame. A screen that ever fails the check keeps the picture in a
// render target from then on, which every frame copies to the screen whole.
//
// A size change or Discard() leaves no picture; the next frame draws whole.
//
// SDL's software renderer scales a clipped copy differently from an
// unclipped one, so there damage is drawn unclipped into a scratch target
// and copied from it; other renderers clip exactly.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_render.h>

namespace pf {

class SolidFill;

class KeptPicture {
  public:
    // `surfaceFormat`: the pixel format of a software renderer's surface,
    // which its targets then share (SDL blends each format with its own
    // rounding); 0 for ARGB8888.
    // `solid` draws the probe's mark.
    KeptPicture(SDL_Renderer* renderer, Uint32 surfaceFormat, SolidFill& solid);
    ~KeptPicture();
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Starts a frame of the given output size. False (after one log line)
    // when no picture can be kept: the caller draws the frame whole.
    bool Begin(int width, int height);
    // Whether the drawing target still shows the last frame.
    bool HasPicture() const { return hasPicture_; }
    // Where to draw: a render target, or null for the screen.
    SDL_Texture* Target() const { return onScreen_ ? nullptr : canvas_; }
    // Where damage is drawn before it is copied into Target(); null when the
    // renderer clips exactly and damage is drawn in place.
    SDL_Texture* Scratch() const { return scratch_; }
    // Ends the frame: `probeDrawn` says whether the frame drew over the
    // probe pixel. Shows the picture on the screen.
    void End(bool probeDrawn);
    void Discard() { hasPicture_ = false; }

    const SDL_Rect& Probe() const { return probe_; }
    bool OnScreen() const { return onScreen_; }

  private:
    void Release();
    SDL_Texture* MakeTarget() const;
    bool ScreenKeptMark();
    void Fill(Uint32 argb);

    SDL_Renderer* renderer_;
    SolidFill& solid_;
    SDL_Texture* canvas_ = nullptr;
    SDL_Texture* scratch_ = nullptr;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    int width_ = 0;
    int height_ = 0;
    bool clipsExactly_ = true;
    bool onScreen_ = true;
    bool hasPicture_ = false;
    bool failed_ = false;
    SDL_Rect probe_{0, 0, 1, 1};
    Uint32 probeColor_ = 0;  // what the picture shows under the mark
    bool probeKnown_ = false;
    Uint32 mark_ = 0;
    unsigned frames_ = 0;
};

}  // namespace pf

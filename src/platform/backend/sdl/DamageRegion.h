// The parts of the screen a frame must draw again: a few rectangles in
// output pixels, clipped to the screen. Rectangles that overlap or lie close
// merge, and past a handful the closest pair merges, so a redraw stays a few
// clipped passes however many things changed. Rectangles may still overlap;
// each pass redraws its rectangle from nothing, so overlap costs time only.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_rect.h>

#include <vector>

namespace pf {

class DamageRegion {
  public:
    static constexpr int kMaxRects = 8;

    DamageRegion() { rects_.reserve(kMaxRects + 1); }

    void Reset(int screenWidth, int screenHeight);
    void Add(const SDL_Rect& rect);
    void AddScreen() { Add(screen_); }

    bool Empty() const { return rects_.empty(); }
    const std::vector<SDL_Rect>& Rects() const { return rects_; }
    long Area() const;
    long ScreenArea() const { return long(screen_.w) * screen_.h; }
    bool Touches(const SDL_Rect& rect) const;

  private:
    void MergeClosestPair();
    // Merges rect `index` with every rectangle it should join.
    void Absorb(size_t index);

    SDL_Rect screen_{0, 0, 0, 0};
    std::vector<SDL_Rect> rects_;
};

}  // namespace pf

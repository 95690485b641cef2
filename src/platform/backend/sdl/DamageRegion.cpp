/*
 * Keeps the set of rectangles a redraw must cover. Add clips a rectangle to the screen, drops it
 * if one stored rectangle already contains it, and otherwise appends it and lets Absorb join it
 * with its neighbours. Past kMaxRects, MergeClosestPair gives up one rectangle. Reset must come
 * first, since the initial screen is empty and clips everything away.
 */
#include "platform/backend/sdl/DamageRegion.h"

#include <limits>

namespace pf {
namespace {

long AreaOf(const SDL_Rect& r) {
    return long(r.w) * r.h;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

// Joined when they overlap, or when their union wastes little beyond them:
// one larger pass is cheaper than two passes over nearly the same pixels.
bool ShouldMerge(const SDL_Rect& a, const SDL_Rect& b) {
    if (SDL_HasIntersection(&a, &b)) return true;
    // Two 10x10 squares 5 pixels apart have a union of 250, equal to 200 * 5 / 4, so they merge;
    // at 6 apart the union is 260 and they stay separate.
    return AreaOf(Union(a, b)) <= (AreaOf(a) + AreaOf(b)) * 5 / 4;
}

}  // namespace

void DamageRegion::Reset(int screenWidth, int screenHeight) {
    screen_ = {0, 0, screenWidth, screenHeight};
    rects_.clear();
}

void DamageRegion::Add(const SDL_Rect& rect) {
    SDL_Rect clipped;
    if (!SDL_IntersectRect(&rect, &screen_, &clipped)) return;
    for (const SDL_Rect& r : rects_) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&clipped, &r, &inside) && SDL_RectEquals(&inside, &clipped)) return;
    }
    rects_.push_back(clipped);
    Absorb(rects_.size() - 1);
    if (int(rects_.size()) > kMaxRects) MergeClosestPair();
}

void DamageRegion::Absorb(size_t index) {
    for (size_t i = 0; i < rects_.size();) {
        if (i == index || !ShouldMerge(rects_[i], rects_[index])) {
            ++i;
            continue;
        }
        rects_[index] = Union(rects_[index], rects_[i]);
        rects_.erase(rects_.begin() + long(i));
        // Erasing an earlier element shifts the grown rectangle down one place, so index has to
        // follow it.
        if (i < index) --index;
        i = 0;  // the grown rectangle may now reach ones passed before
    }
}

void DamageRegion::MergeClosestPair() {
    size_t best0 = 0, best1 = 1;
    long bestGrowth = std::numeric_limits<long>::max();
    for (size_t i = 0; i < rects_.size(); ++i) {
        for (size_t j = i + 1; j < rects_.size(); ++j) {
            long growth =
                AreaOf(Union(rects_[i], rects_[j])) - AreaOf(rects_[i]) - AreaOf(rects_[j]);
            if (growth < bestGrowth) {
                bestGrowth = growth;
                best0 = i;
                best1 = j;
            }
        }
    }
    rects_[best0] = Union(rects_[best0], rects_[best1]);
    // best1 is always above best0, so this erase leaves best0 pointing at the merged rectangle.
    rects_.erase(rects_.begin() + long(best1));
    Absorb(best0);
}

long DamageRegion::Area() const {
    long area = 0;
    for (const SDL_Rect& r : rects_) area += AreaOf(r);
    return area;
}

bool DamageRegion::Touches(const SDL_Rect& rect) const {
    for (const SDL_Rect& r : rects_) {
        if (SDL_HasIntersection(&r, &rect)) return true;
    }
    return false;
}

}  // namespace pf

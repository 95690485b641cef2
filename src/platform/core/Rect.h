// Axis-aligned rectangle: (x, y) is the minimum corner.
#pragma once

#include "platform/core/Vec2.h"

namespace pf {

// Stores a corner and a size and derives the far edges and the centre from them, so changing x or
// y moves the whole box. Contains counts all four edges as inside: (0, 0, 10, 5) contains (10, 5).
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace pf

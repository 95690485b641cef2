// Small 2D vector value type used by layout, input and the game.
#pragma once

#include <cmath>

namespace pf {

// Holds two floats and does its arithmetic by value, axis by axis; only += and -= change the
// object. Equality is exact, so results that differ by rounding are unequal.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float k) const { return {x * k, y * k}; }
    constexpr Vec2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    // Per-axis product.
    constexpr Vec2 Scale(Vec2 o) const { return {x * o.x, y * o.y}; }
    float Length() const { return std::sqrt(x * x + y * y); }
    // Each axis has its own factor, and none is clamped: from (0, 0) to (10, 20) with t = (0.5, 2)
    // gives (5, 40), past the end on y.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) {
        return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

}  // namespace pf

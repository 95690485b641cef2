/*
 * Draws a random zigzag of offsets once, in Build, and lets Offset find the position at any moment
 * by walking the segments. The last waypoint is zero and the last segment ends at exactly 1, so
 * the shake comes to rest where it began.
 */
#include "platform/tween/ShakePath.h"

#include <algorithm>
#include <cmath>
#include "platform/core/MathConstants.h"
#include "platform/core/Random.h"

namespace pf {
namespace {

// Random::Range includes its upper end; 360 degrees is the same angle as 0.
float FirstAngle() {
    float a = Random::Range(0, 360);
    return a >= 360 ? 0 : a;
}

}  // namespace

void ShakePath::Build(float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    // 0.5 s at vibrato 10 gives 5 segments; 0.15 s would give 1 and is raised to 2, one swing out
    // and one back.
    int n = std::max(2, int(std::floor(float(vibrato) * duration)));
    fadeOut_ = fadeOut;
    waypoints_.clear();
    waypoints_.reserve(size_t(n));
    float angle = FirstAngle();
    for (int i = 0; i < n - 1; ++i) {
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        float magnitude = fadeOut ? strength - float(i) * strength / float(n) : strength;
        float a = angle * kDegToRad;
        waypoints_.push_back({magnitude * std::cos(a), magnitude * std::sin(a), 0});
    }
    waypoints_.push_back({0, 0, 0});
}

float ShakePath::SegmentEnd(int i) const {
    float n = float(waypoints_.size());
    if (i >= int(waypoints_.size()) - 1) return 1;
    float k = float(i + 1);
    // With 4 fading segments the ends fall at 0.1, 0.3, 0.6 and 1, so the later, smaller swings
    // last longer.
    return fadeOut_ ? k * (k + 1) / (n * (n + 1)) : k / n;
}

Vec3 ShakePath::Offset(float t) const {
    if (waypoints_.empty() || t <= 0) return {0, 0, 0};
    float segmentStart = 0;
    Vec3 from{0, 0, 0};
    for (int i = 0; i < SegmentCount(); ++i) {
        float end = SegmentEnd(i);
        if (t < end) {
            float f = (t - segmentStart) / (end - segmentStart);
            return Vec3::Lerp(from, waypoints_[size_t(i)], f);
        }
        segmentStart = end;
        from = waypoints_[size_t(i)];
    }
    return waypoints_.back();
}

}  // namespace pf

/*
 * Turns a tween's progress into an eased fraction by a closed formula per curve. Evaluate settles
 * both ends first, so the helpers see only values strictly between 0 and 1.
 */
#include "platform/tween/Easing.h"

#include <cmath>

#include "platform/core/MathConstants.h"

namespace pf {
namespace {

float InOutQuad(float t) {
    float u = 2 * t;
    if (u < 1) return u * u / 2;
    // Second half, mirrored so the halves meet at 0.5: t = 0.75 gives u = 1.5 and a result of
    // 0.875.
    return -((u - 1) * (u - 3) - 1) / 2;
}

float InOutCubic(float t) {
    float u = 2 * t;
    if (u < 1) return u * u * u / 2;
    float v = u - 2;
    return (v * v * v + 2) / 2;
}

}  // namespace

// Progress outside 0 to 1 is held at the nearer end, and NaN, which fails every comparison, yields
// 0.
float Easing::Evaluate(Ease ease, float t) {
    // Exact ends, so a finished tween lands on its end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2);
        case Ease::InOutQuad:
            return InOutQuad(t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return (t - 1) * (t - 1) * (t - 1) + 1;
        case Ease::InOutCubic:
            return InOutCubic(t);
        case Ease::InSine:
            return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
    }
    return t;
}

}  // namespace pf

// The easing curves of the tween engine: e(t) for t in [0, 1], e(0) = 0 and
// e(1) = 1. A single tween eases with OutQuad unless told otherwise.
#pragma once

namespace pf {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

class Easing {
  public:
    static constexpr Ease kDefault = Ease::OutQuad;

    // t outside [0, 1] (or NaN) is clamped first; the ends are exact.
    static float Evaluate(Ease ease, float t);
};

}  // namespace pf

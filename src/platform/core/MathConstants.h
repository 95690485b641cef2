// The angle constants of the whole tree, in the float precision that every
// transform and curve uses.
#pragma once

#include <numbers>

namespace pf {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;

}  // namespace pf

// A walk-shortening hook: a component on a node whose many children never
// overlap (a board's cells) names the one child that a point can hit, so a
// raycast tests that child instead of every child in turn. The answer must be
// the child the full walk would hit, or one that misses where none would.
#pragma once

#include "platform/core/Vec2.h"

namespace pf {

class IChildRaycastHint {
  public:
    // ChildAt's answer when the hint cannot tell: every child is tested.
    static constexpr int kEveryChild = -2;
    // Its answer when no child can be hit at the point.
    static constexpr int kNoChild = -1;

    virtual ~IChildRaycastHint() = default;
    // `local` is the point in the node's own space.
    virtual int ChildAt(Vec2 local) const = 0;
};

}  // namespace pf

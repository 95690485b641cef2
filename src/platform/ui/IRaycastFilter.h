// A hit-shape hook: a component on a raycast target's node, or on any node
// above it, can refuse hits that lie inside the rectangle but outside its
// shape (or outside a mask).
#pragma once

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace pf {

class IRaycastFilter {
  public:
    virtual ~IRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screen, Vec3 world) const = 0;
};

}  // namespace pf

// Where UI nodes are: rectangles in world units and in screen pixels (origin
// bottom-left), through the node's transforms and the main camera. With no
// main camera, an orthographic camera of size 6.4 at the origin is assumed.
// The renderer, the event system and the automation driver share these so
// that what is drawn is what is hit.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"

namespace pf {

class Node;

class UIGeometry {
  public:
    static constexpr float kDefaultOrthographicSize = 6.4f;

    static Vec3 ScreenToWorld(Vec2 screen);
    static Vec2 WorldToScreen(Vec3 world);
    // Screen pixels per world unit.
    static float PixelsPerWorldUnit();
    // The visible height in world units and the camera's world position.
    static float WorldViewHeight();
    static Vec3 ViewCenter();

    // The node's rectangle corners in world units: bottom-left, top-left,
    // top-right, bottom-right. A node without rect data has a zero rectangle
    // at its position.
    static void WorldCorners(const Node& node, Vec3 (&corners)[4]);
    // The axis-aligned bounds of the corners (the rectangle itself when the
    // node and its parents are not rotated).
    static Rect WorldRect(const Node& node);
    static Rect ScreenRect(const Node& node);
    // A screen point in the node's local space (its pivot at the origin).
    static Vec2 ScreenToLocal(const Node& node, Vec2 screen);
    static bool ContainsScreenPoint(const Node& node, Vec2 screen);

  private:
    static Rect Bounds(const Vec2 (&points)[4]);
};

}  // namespace pf

/*
 * Converts between screen pixels, world units and a node's local space. The main camera does the
 * conversion when there is one; otherwise a fixed view centred on the world origin is computed
 * from the screen size. The rectangle queries build on WorldCorners(), and the hit test goes the
 * other way, bringing the screen point into the node's space.
 */
#include "platform/ui/UIGeometry.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"

namespace pf {
namespace {

Vec2 ScreenSize() {
    Runtime* rt = Runtime::Current();
    // Without a runtime a 720 x 1280 portrait screen is assumed, so the scale below never divides
    // into an empty size.
    if (rt == nullptr) return {720, 1280};
    return {float(rt->screen.Width()), float(rt->screen.Height())};
}

}  // namespace

float UIGeometry::WorldViewHeight() {
    Camera* cam = Camera::Main();
    return 2 * (cam ? cam->orthographicSize : kDefaultOrthographicSize);
}

Vec3 UIGeometry::ViewCenter() {
    Camera* cam = Camera::Main();
    return cam ? cam->GetNode()->WorldPosition() : Vec3{};
}

float UIGeometry::PixelsPerWorldUnit() {
    return ScreenSize().y / WorldViewHeight();
}

Vec3 UIGeometry::ScreenToWorld(Vec2 screen) {
    if (Camera* cam = Camera::Main()) return cam->ScreenToWorldPoint({screen, 0});
    Vec2 size = ScreenSize();
    float ppu = PixelsPerWorldUnit();
    // With the fallbacks, 1280 / (2 * 6.4) = 100 pixels per unit, so screen (460, 640) becomes
    // world (1, 0).
    return {(screen.x - size.x / 2) / ppu, (screen.y - size.y / 2) / ppu, 0};
}

Vec2 UIGeometry::WorldToScreen(Vec3 world) {
    if (Camera* cam = Camera::Main()) return cam->WorldToScreenPoint(world).XY();
    Vec2 size = ScreenSize();
    float ppu = PixelsPerWorldUnit();
    return {world.x * ppu + size.x / 2, world.y * ppu + size.y / 2};
}

void UIGeometry::WorldCorners(const Node& node, Vec3 (&corners)[4]) {
    const RectTransform* rt = node.Rect();
    Rect r = rt ? rt->LocalRect() : Rect{};
    corners[0] = node.LocalToWorld({r.XMin(), r.YMin(), 0});
    corners[1] = node.LocalToWorld({r.XMin(), r.YMax(), 0});
    corners[2] = node.LocalToWorld({r.XMax(), r.YMax(), 0});
    corners[3] = node.LocalToWorld({r.XMax(), r.YMin(), 0});
}

Rect UIGeometry::Bounds(const Vec2 (&points)[4]) {
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    // Starting from the first point rather than zero keeps the origin out of the bounds.
    for (const Vec2& p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect UIGeometry::WorldRect(const Node& node) {
    Vec3 c[4];
    WorldCorners(node, c);
    return Bounds({c[0].XY(), c[1].XY(), c[2].XY(), c[3].XY()});
}

Rect UIGeometry::ScreenRect(const Node& node) {
    Vec3 c[4];
    WorldCorners(node, c);
    return Bounds(
        {WorldToScreen(c[0]), WorldToScreen(c[1]), WorldToScreen(c[2]), WorldToScreen(c[3])});
}

Vec2 UIGeometry::ScreenToLocal(const Node& node, Vec2 screen) {
    return node.WorldToLocal(ScreenToWorld(screen)).XY();
}

bool UIGeometry::ContainsScreenPoint(const Node& node, Vec2 screen) {
    const RectTransform* rt = node.Rect();
    // Testing in local space keeps the hit exact for a rotated node, where ScreenRect() would also
    // cover the empty corners.
    return rt != nullptr && rt->LocalRect().Contains(ScreenToLocal(node, screen));
}

}  // namespace pf

/*
 * Fits root canvases to the screen and gathers them in sorted order. Relayout picks the scale
 * factor, sizes the rectangle from it and then derives the node's scale from that rectangle's
 * height, so the steps depend on their order. It runs on enable and on each update, and leaves a
 * canvas below another enabled canvas alone. Point conversion goes through the node's transform
 * and so reflects the last layout.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/core/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/UIGeometry.h"

namespace pf {
namespace {

Canvas* EnabledCanvas(const Node& node) {
    for (const auto& c : node.Components()) {
        auto* canvas = ComponentAs<Canvas>(c.get());
        if (canvas && canvas->Enabled()) return canvas;
    }
    return nullptr;
}

// The tolerance is relative to b above 1 and a flat 1e-6 below: for b = 1000 it is about 0.001. It
// keeps rounding differences from causing a transform write on every layout.
bool Near(float a, float b) {
    return std::fabs(a - b) <= 1e-6f * std::fmax(1.0f, std::fabs(b));
}

}  // namespace

bool Canvas::IsRootCanvas() const {
    for (const Node* n = node().RawParent(); n != nullptr; n = n->RawParent()) {
        // A disabled canvas above does not count, so this one can still be a root.
        if (EnabledCanvas(*n)) return false;
    }
    return true;
}

Vec2 Canvas::LogicalSize() const {
    const RectTransform* rt = node().Rect();
    return rt ? rt->Size() : Vec2{};
}

float Canvas::CurrentScaleFactor(Vec2 screen) const {
    for (const auto& c : node().Components()) {
        auto* scaler = ComponentAs<const CanvasScaler>(c.get());
        if (scaler && scaler->Enabled()) return scaler->ScaleFactorFor(screen);
    }
    // Relayout divides by the result, so zero, negative, infinite and NaN factors become 1.
    return std::isfinite(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1;
}

void Canvas::Relayout() {
    const Screen* shown = Services().screen;
    if (shown == nullptr || !IsRootCanvas()) return;
    Vec2 screen{float(shown->Width()), float(shown->Height())};
    appliedScale_ = CurrentScaleFactor(screen);
    // With a factor of 2, a 1440 x 2560 screen gives 720 x 1280 canvas units.
    Vec2 size = screen / appliedScale_;
    ApplyRect(size);
    ApplyPlacement(UIGeometry::WorldViewHeight() / size.y);
}

// Only writes what differs, so an unchanged layout leaves the scene unchanged.
void Canvas::ApplyRect(Vec2 size) {
    RectTransform& rect = node().MakeRect();
    Vec2 half{0.5f, 0.5f};
    if (rect.AnchorMin() == half && rect.AnchorMax() == half && rect.Pivot() == half &&
        rect.Size() == size) {
        return;
    }
    rect.SetAnchors(half, half);
    rect.SetPivot(half);
    rect.SetSize(size);
    node().MarkChanged();
}

void Canvas::ApplyPlacement(float worldPerUnit) {
    const Node* parent = node().RawParent();
    Vec3 parentScale = parent ? parent->LossyScale() : Vec3::One();
    // No local scale can make up for a collapsed parent, and the division below would not be
    // finite; scale and position stay as they were.
    if (parentScale.x == 0 || parentScale.y == 0 || parentScale.z == 0) return;
    // Dividing by the parent's scale makes the world scale come out as worldPerUnit: 0.01 under a
    // parent scaled by 2 needs a local 0.005.
    Vec3 scale{worldPerUnit / parentScale.x, worldPerUnit / parentScale.y,
               worldPerUnit / parentScale.z};
    Vec3 now = node().LocalScale();
    if (!Near(now.x, scale.x) || !Near(now.y, scale.y) || !Near(now.z, scale.z)) {
        node().SetLocalScale(scale);
    }
    Vec3 center = UIGeometry::ViewCenter();
    Vec3 world = node().WorldPosition();
    if (!Near(world.x, center.x) || !Near(world.y, center.y)) {
        // Only x and y follow the view; the node keeps its own depth.
        node().SetWorldPosition({center.x, center.y, world.z});
    }
}

Vec2 Canvas::ScreenToCanvasPoint(Vec2 screen) const {
    return UIGeometry::ScreenToLocal(node(), screen);
}

Vec2 Canvas::CanvasToScreenPoint(Vec2 point) const {
    return UIGeometry::WorldToScreen(node().LocalToWorld({point, 0}));
}

void Canvas::CollectFrom(const Node& node, std::vector<Canvas*>& out) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        const Node* child = node.GetChild(i);
        if (!child->ActiveInHierarchy()) continue;
        Canvas* canvas = EnabledCanvas(*child);
        if (canvas) {
            // The walk stops at an enabled canvas, so canvases nested in it are not listed. `root`
            // itself is not tested, only nodes below it.
            out.push_back(canvas);
        } else {
            CollectFrom(*child, out);
        }
    }
}

void Canvas::CollectRootCanvases(const Node& root, std::vector<Canvas*>& out) {
    out.clear();
    CollectFrom(root, out);
    // Insertion sort: stable and allocation-free for the few canvases there are.
    for (size_t i = 1; i < out.size(); ++i) {
        Canvas* c = out[i];
        size_t j = i;
        while (j > 0 && out[j - 1]->sortingOrder > c->sortingOrder) {
            out[j] = out[j - 1];
            --j;
        }
        out[j] = c;
    }
}

void Canvas::Awake() {
    node().MakeRect();
}

void Canvas::OnEnable() {
    Relayout();
}

void Canvas::Update() {
    Relayout();
}

}  // namespace pf

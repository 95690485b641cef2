/*
 * Sets heights and positions on nodes and computes rectangles, leaving the coordinates a caller
 * does not pass unchanged.
 */
#include "game/framework/ExtendNode.h"

#include <algorithm>

namespace gg {

void ExtendNode::SetHeight(pf::Node* ui, float y) {
    pf::RectTransform& r = ui->MakeRect();
    r.SetSize({r.Size().x, y});
    ui->MarkChanged();
}

pf::Node* ExtendNode::SetPosition(pf::Node* node, float x, float y) {
    node->SetLocalPosition({x, y, node->LocalPosition().z});
    return node;
}

pf::Node* ExtendNode::SetY(pf::Node* ui, float y) {
    pf::Vec3 p = ui->LocalPosition();
    ui->SetLocalPosition({p.x, y, p.z});
    return ui;
}

void ExtendNode::Intersection(const pf::Rect& rect, pf::Rect& target, const pf::Rect& compare) {
    // All four edges are computed before target is written, so target may be the same object as
    // rect. Spans 0 to 10 and 15 to 20 give a start of 15 and a width of -5.
    float xMin = std::max(rect.XMin(), compare.XMin());
    float yMin = std::max(rect.YMin(), compare.YMin());
    float xMax = std::min(rect.XMax(), compare.XMax());
    float yMax = std::min(rect.YMax(), compare.YMax());
    target = {xMin, yMin, xMax - xMin, yMax - yMin};
}

pf::Rect ExtendNode::WorldRect(const pf::Node* rectTransform) {
    const pf::RectTransform* r = rectTransform->Rect();
    pf::Vec2 size = r ? r->SizeDelta() : pf::Vec2{0, 0};
    pf::Vec2 pivot = r ? r->Pivot() : pf::Vec2{0.5f, 0.5f};
    pf::Vec3 k = rectTransform->LossyScale();
    pf::Vec3 w = rectTransform->WorldPosition();
    // A size of 100 by 50 at scale 2, pivot 0.5 and position (10, 20) becomes 200 by 100 starting
    // at (-90, -30).
    float width = size.x * k.x;
    float height = size.y * k.y;
    return {w.x - width * pivot.x, w.y - height * pivot.y, width, height};
}

}  // namespace gg

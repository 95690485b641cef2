// Layout helpers on rect nodes: sizes, positions and world rectangles.
#pragma once

#include "platform/core/Rect.h"
#include "platform/scene/Node.h"

namespace gg {

class ExtendNode {
  public:
    static void SetHeight(pf::Node* ui, float y);
    static pf::Node* SetPosition(pf::Node* node, float x, float y);
    static pf::Node* SetY(pf::Node* ui, float y);
    static float GetY(const pf::Node* ui) { return ui->LocalPosition().y; }
    // The overlap of `rect` and `compare`, unclamped: apart gives a negative
    // width or height, touching gives 0.
    static void Intersection(const pf::Rect& rect, pf::Rect& target, const pf::Rect& compare);
    // From the size delta, the overall world scale, the pivot and the world position.
    static pf::Rect WorldRect(const pf::Node* rectTransform);
};

}  // namespace gg

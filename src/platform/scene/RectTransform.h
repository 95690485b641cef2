// Layout rectangle of a UI node: anchors, pivot, anchored position and size,
// with the offsets of the conventional rect transform. Sizes derive from the
// parent's rectangle; y grows upwards, in canvas units.
//
// For a node with rect data the anchored position is the truth and the node's
// local position is derived from it, so a resized parent keeps children anchored.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace pf {

class Node;

class RectTransform {
  public:
    explicit RectTransform(Node& node) : node_(node) {}

    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100};

    // The rectangle's size: (anchorMax − anchorMin) ⊙ parentSize + sizeDelta.
    Vec2 Size() const;
    // The rectangle in the node's own local space (pivot at the origin).
    Rect LocalRect() const;
    void SetSize(Vec2 size);  // sets sizeDelta so that Size() becomes size

    Vec2 OffsetMin() const { return anchoredPosition - sizeDelta.Scale(pivot); }
    Vec2 OffsetMax() const { return anchoredPosition + sizeDelta.Scale(Vec2{1, 1} - pivot); }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // Fills the parent: anchors 0..1, zero offsets.
    void Stretch();
    void SetAnchors(Vec2 min, Vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // The offset, in the parent's local space, from the parent's pivot to the
    // point the anchored position is measured from.
    Vec2 AnchorReference() const;
    Vec2 ParentSize() const;

    // The same three for a walk down the tree that already knows the
    // parent's rect (null: none) and size, so it need not climb to the root
    // for every node. They compute exactly what the ones above compute.
    Vec2 SizeIn(Vec2 parentSize) const {
        return (anchorMax - anchorMin).Scale(parentSize) + sizeDelta;
    }
    Rect LocalRectOf(Vec2 size) const {
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    Vec2 AnchorReferenceIn(const RectTransform* parent, Vec2 parentSize) const;

  private:
    Node& node_;
};

}  // namespace pf

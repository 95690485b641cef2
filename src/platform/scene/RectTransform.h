// Layout rectangle of a UI node: anchors, pivot, anchored position and size,
// with the offsets of the conventional rect transform. Sizes derive from the
// parent's rectangle; y grows upwards, in canvas units.
//
// For a node with rect data the anchored position is the truth and the node's
// local position is derived from it, so a resized parent keeps children anchored.
//
// The size and the anchor reference (what the local position adds to the
// anchored position) depend on the chain of parent rectangles; they are
// kept, and a write that changes them (anchors, pivot, size, a new parent)
// marks this rectangle and the ones below it stale, so a query no longer
// climbs to the root every time.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vec2.h"

namespace pf {

class Node;

class RectTransform {
  public:
    explicit RectTransform(Node& node) : node_(node) {}

    const Vec2& AnchorMin() const { return anchorMin_; }
    const Vec2& AnchorMax() const { return anchorMax_; }
    const Vec2& Pivot() const { return pivot_; }
    const Vec2& AnchoredPosition() const { return anchoredPosition_; }
    const Vec2& SizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);

    // The rectangle's size: (anchorMax − anchorMin) ⊙ parentSize + sizeDelta.
    Vec2 Size() const;
    // The rectangle in the node's own local space (pivot at the origin).
    Rect LocalRect() const;
    void SetSize(Vec2 size);  // sets sizeDelta so that Size() becomes size

    Vec2 OffsetMin() const { return anchoredPosition_ - sizeDelta_.Scale(pivot_); }
    Vec2 OffsetMax() const { return anchoredPosition_ + sizeDelta_.Scale(Vec2{1, 1} - pivot_); }
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);

    // Fills the parent: anchors 0..1, zero offsets.
    void Stretch();
    void SetAnchors(Vec2 min, Vec2 max) {
        SetAnchorMin(min);
        SetAnchorMax(max);
    }

    // The offset, in the parent's local space, from the parent's pivot to the
    // point the anchored position is measured from.
    Vec2 AnchorReference() const;
    Vec2 ParentSize() const;

    // The same three for a walk down the tree that already knows the
    // parent's rect (null: none) and size, so it need not climb to the root
    // for every node. They compute exactly what the ones above compute.
    Vec2 SizeIn(Vec2 parentSize) const {
        return (anchorMax_ - anchorMin_).Scale(parentSize) + sizeDelta_;
    }
    Rect LocalRectOf(Vec2 size) const {
        return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    }
    Vec2 AnchorReferenceIn(const RectTransform* parent, Vec2 parentSize) const;

    // Marks the kept size and anchor reference stale here and in every
    // rectangle that derives from this one (the node's parent changed, or a
    // rectangle above it).
    void MarkLayoutStale();

  private:
    // A change of this rectangle's own size or pivot.
    void LayoutChanged();
    void Refresh() const;

    Node& node_;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
    mutable Vec2 size_;
    mutable Vec2 anchorReference_;
    mutable bool fresh_ = false;
};

}  // namespace pf

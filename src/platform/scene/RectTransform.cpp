/*
 * Works out a UI rectangle's size and anchor reference on demand. Setters ignore writes that
 * change nothing; a new anchor, pivot or size clears the cached results here and downwards, while
 * a new anchored position only reports a visible change. A query on a stale rectangle refreshes it
 * from its parent's size, so it climbs no further than the nearest fresh ancestor.
 */
#include "platform/scene/RectTransform.h"

#include "platform/scene/Node.h"

namespace pf {

void RectTransform::SetAnchorMin(Vec2 value) {
    if (value == anchorMin_) return;
    anchorMin_ = value;
    LayoutChanged();
}

void RectTransform::SetAnchorMax(Vec2 value) {
    if (value == anchorMax_) return;
    anchorMax_ = value;
    LayoutChanged();
}

void RectTransform::SetPivot(Vec2 value) {
    if (value == pivot_) return;
    pivot_ = value;
    LayoutChanged();
}

// The local position adds the anchored position to the anchor reference
// each time: nothing kept depends on it.
void RectTransform::SetAnchoredPosition(Vec2 value) {
    if (value == anchoredPosition_) return;
    anchoredPosition_ = value;
    node_.MarkChanged();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    if (value == sizeDelta_) return;
    sizeDelta_ = value;
    LayoutChanged();
}

void RectTransform::LayoutChanged() {
    MarkLayoutStale();
    node_.MarkChanged();
}

void RectTransform::MarkLayoutStale() {
    // A stale rectangle's dependants are stale already: refreshing one
    // refreshes its parent first.
    if (!fresh_) return;
    fresh_ = false;
    // A child without a rect ends the walk: rectangles below it find no parent rect, so nothing
    // here feeds them.
    for (int i = 0; i < node_.ChildCount(); ++i) {
        if (RectTransform* child = node_.GetChild(i)->Rect()) child->MarkLayoutStale();
    }
}

void RectTransform::Refresh() const {
    Node* parent = node_.RawParent();
    const RectTransform* parentRect = parent ? parent->Rect() : nullptr;
    if (parentRect == nullptr) {
        size_ = SizeIn({0, 0});
        anchorReference_ = {0, 0};
    } else {
        Vec2 parentSize = parentRect->Size();
        size_ = SizeIn(parentSize);
        anchorReference_ = AnchorReferenceIn(parentRect, parentSize);
    }
    fresh_ = true;
}

Vec2 RectTransform::ParentSize() const {
    Node* parent = node_.RawParent();
    if (parent == nullptr || parent->Rect() == nullptr) return {0, 0};
    return parent->Rect()->Size();
}

Vec2 RectTransform::Size() const {
    if (!fresh_) Refresh();
    return size_;
}

Rect RectTransform::LocalRect() const {
    return LocalRectOf(Size());
}

void RectTransform::SetSize(Vec2 size) {
    // With anchors 0 to 1, a parent 200 wide and a wanted width of 150, sizeDelta becomes -50.
    SetSizeDelta(size - (anchorMax_ - anchorMin_).Scale(ParentSize()));
}

void RectTransform::SetOffsetMin(Vec2 value) {
    // Taken before either write, since both change the offset. With pivot 0.5, width 100 and
    // position 0, the offset is -50; setting -30 gives delta 20, width 80 and position 10, so the
    // opposite edge stays at 50.
    Vec2 delta = value - OffsetMin();
    SetSizeDelta(sizeDelta_ - delta);
    SetAnchoredPosition(anchoredPosition_ + delta.Scale(Vec2{1, 1} - pivot_));
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 delta = value - OffsetMax();
    SetSizeDelta(sizeDelta_ + delta);
    SetAnchoredPosition(anchoredPosition_ + delta.Scale(pivot_));
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

Vec2 RectTransform::AnchorReference() const {
    if (!fresh_) Refresh();
    return anchorReference_;
}

Vec2 RectTransform::AnchorReferenceIn(const RectTransform* parent, Vec2 parentSize) const {
    if (parent == nullptr) return {0, 0};
    // Anchors at 0 in a parent 200 wide with pivot 0.5 give (0 - 0.5) * 200 = -100, the parent's
    // left edge.
    Vec2 anchorPoint = Vec2::Lerp(anchorMin_, anchorMax_, pivot_);
    return (anchorPoint - parent->pivot_).Scale(parentSize);
}

}  // namespace pf

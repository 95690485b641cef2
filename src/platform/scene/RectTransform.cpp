#include "platform/scene/RectTransform.h"

#include "platform/scene/Node.h"

namespace pf {

Vec2 RectTransform::ParentSize() const {
    Node* parent = node_.RawParent();
    if (parent == nullptr || parent->Rect() == nullptr) return {0, 0};
    return parent->Rect()->Size();
}

Vec2 RectTransform::Size() const {
    return SizeIn(ParentSize());
}

Rect RectTransform::LocalRect() const {
    return LocalRectOf(Size());
}

void RectTransform::SetSize(Vec2 size) {
    sizeDelta = size - (anchorMax - anchorMin).Scale(ParentSize());
}

void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 delta = value - OffsetMin();
    sizeDelta -= delta;
    anchoredPosition += delta.Scale(Vec2{1, 1} - pivot);
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 delta = value - OffsetMax();
    sizeDelta += delta;
    anchoredPosition += delta.Scale(pivot);
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

Vec2 RectTransform::AnchorReference() const {
    Node* parent = node_.RawParent();
    if (parent == nullptr || parent->Rect() == nullptr) return {0, 0};
    return AnchorReferenceIn(parent->Rect(), parent->Rect()->Size());
}

Vec2 RectTransform::AnchorReferenceIn(const RectTransform* parent, Vec2 parentSize) const {
    if (parent == nullptr) return {0, 0};
    Vec2 anchorPoint = Vec2::Lerp(anchorMin, anchorMax, pivot);
    return (anchorPoint - parent->pivot).Scale(parentSize);
}

}  // namespace pf

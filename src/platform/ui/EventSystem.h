// Pointer input for the UI: raycasts the topmost raycast target and sends
// pointer events to handler components (the I*Handler interfaces).
//
// Raycast: root canvases from the top of the draw order down, each walked in
// reverse draw order (later siblings and children first). A node is hit when
// it is active, carries an enabled Graphic with raycastTarget set, the point
// lies in its rectangle, and no IRaycastFilter on it or above refuses. A
// disabled-raycast canvas group hides its subtree; a zero-scaled node and its
// subtree are never hit. Graphics outside any canvas are not hit. A subtree
// that holds no graphic with raycastTarget set (Node::RaycastTargets) is
// not walked at all. A node with many children may carry an
// IChildRaycastHint that names the only child a point can hit.
//
// Events (one pointer, touch semantics: nothing hovers while no pointer is
// down): on press, enter events up the hit's chain, then pointer-down to the
// first down handler up from the hit (the press target). The drag target is
// the first drag handler up from the hit; the drag begins once the pointer is
// `dragThreshold` pixels from the press, and a press target that is not the
// drag target then gets its pointer-up at once and loses the click. On
// release: pointer-up to the press target, a click when the release is over
// the click handler of the press, end-drag, then exit events. A press while
// the pointer is still down cancels the earlier press first: its pointer-up
// and end-drag come with `canceled` set, and there is no click.
// A handler is a component that is active and enabled; every such component
// on the target node gets the event.
//
// Pointer events sent from inside a handler are refused (logged).
// Steady state allocates nothing: buffers are members and reused.
#pragma once

#include <vector>

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Weak.h"
#include "platform/ui/PointerEventData.h"

namespace pf {

class Canvas;
class Node;
class Scene;

class EventSystem {
  public:
    static constexpr float kDragThreshold = 10;

    explicit EventSystem(Scene& scene);

    // Screen pixels, origin at the bottom-left.
    void PointerDown(Vec2 screen);
    void PointerMove(Vec2 screen);
    void PointerUp(Vec2 screen);

    // The topmost raycast target at this point, or null. Does not touch the
    // pointer's state; the result is also kept as LastHit().
    Node* RaycastAt(Vec2 screen);
    Node* LastHit() const { return lastHit_.Get(); }

    bool IsPointerDown() const { return down_; }
    bool IsDragging() const { return down_ && pointer_.dragging; }
    const PointerEventData& Pointer() const { return pointer_; }

    // The selected node (the last selectable pressed), or null.
    Node* Selected() const { return selected_.Get(); }
    void SetSelected(Node* node);

    float dragThreshold = kDragThreshold;

  private:
    bool BeginDispatch(const char* what);
    void Press(Vec2 screen);
    void Move(Vec2 screen);
    void Release(Vec2 screen);
    void Cancel();
    Node* RaycastCanvas(Canvas& canvas, Vec3 world);
    // What a node's walk needs of its parent: the parent's rect (null when
    // it has none) and size, handed down instead of climbed up for.
    struct ParentRect {
        const RectTransform* rect = nullptr;
        Vec2 size;
    };
    Node* RaycastNode(Node& node, Vec3 parentPoint, ParentRect parent);
    bool IsHitAt(Node& node, Vec2 local, Vec2 size) const;
    void UpdateHover(Node* hit);
    void ProcessDrag();
    void ClearPress();

    template <typename Handler>
    static Node* FindHandler(Node* from);
    template <typename Handler>
    void Execute(Node* node, void (Handler::*method)(PointerEventData&));

    Scene& scene_;
    PointerEventData pointer_;
    bool down_ = false;
    bool selecting_ = false;
    bool dispatching_ = false;
    Weak<Node> lastHit_;
    Weak<Node> selected_;
    Weak<Node> hoverHit_;
    std::vector<Weak<Node>> hovered_;
    std::vector<Weak<Node>> hoverScratch_;
    std::vector<Canvas*> canvases_;
    Vec2 rayScreen_;
    Vec3 rayWorld_;
};

}  // namespace pf

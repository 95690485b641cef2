// The state of the one pointer (the finger, or the mouse as the finger) that
// the event system hands to every handler. Positions are screen pixels with
// the origin at the bottom-left. The same object is reused for every event.
#pragma once

#include "platform/core/Vec2.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Node.h"
#include "platform/scene/Weak.h"

namespace pf {

class PointerEventData {
  public:
    Vec2 position;
    Vec2 pressPosition;
    // Movement since the previous pointer event.
    Vec2 delta;

    // The topmost raycast target under the pointer now (null over nothing).
    Weak<Node> hit;
    // The topmost raycast target under the press.
    Weak<Node> rawPressTarget;
    // The node that took the pointer-down (the first down handler up from the
    // hit, else the first click handler); it gets the pointer-up. Cleared
    // when a drag that it does not handle takes the pointer over.
    Weak<Node> pressTarget;
    // The first click handler up from the press hit.
    Weak<Node> clickTarget;
    // The first drag handler up from the press hit.
    Weak<Node> dragTarget;

    bool dragging = false;
    // False once a drag has taken the pointer from the press target.
    bool eligibleForClick = false;
    // True during the pointer-up and end-drag of a press that a new press
    // cancelled (its release was lost): nothing is clicked, and handlers put
    // back what the press moved instead of acting on it.
    bool canceled = false;

    Vec3 WorldPosition() const;
};

}  // namespace pf

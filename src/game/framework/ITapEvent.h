// A listener for presses, drags and releases on a node (TapCollider2DEvent).
#pragma once

namespace pf {
class Node;
class PointerEventData;
}  // namespace pf

namespace gg {

class ITapEvent {
  public:
    virtual ~ITapEvent() = default;
    virtual void OnTapDown(pf::Node* node, pf::PointerEventData& eventData) = 0;
    virtual void OnTapMove(pf::Node* node, pf::PointerEventData& eventData) = 0;
    virtual void OnTapUp(pf::Node* node, pf::PointerEventData& eventData) = 0;
};

}  // namespace gg

// Receives every move of a drag; its node is the drag target (the first found up from the press
// hit).
#pragma once

namespace pf {

class PointerEventData;

class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

}  // namespace pf

// Told when a drag starts on the first drag handler's node (10 px from the press).
#pragma once

namespace pf {

class PointerEventData;

class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

}  // namespace pf

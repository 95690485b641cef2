// Told when the pointer is released at the end of a drag.
#pragma once

namespace pf {

class PointerEventData;

class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace pf

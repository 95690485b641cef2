// Receives the release on the node that took the press, wherever the pointer is.
#pragma once

namespace pf {

class PointerEventData;

class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

}  // namespace pf

// Receives a click: press and release over the same click handler.
#pragma once

namespace pf {

class PointerEventData;

class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

}  // namespace pf

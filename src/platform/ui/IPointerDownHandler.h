// Receives the press when its node is the first down handler up from the hit.
#pragma once

namespace pf {

class PointerEventData;

class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

}  // namespace pf

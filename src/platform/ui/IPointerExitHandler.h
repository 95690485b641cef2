// Told when the pointer leaves its node and descendants, or is lifted.
#pragma once

namespace pf {

class PointerEventData;

class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

}  // namespace pf

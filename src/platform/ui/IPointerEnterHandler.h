// Told when the pointer comes over its node or a descendant (while pressed).
#pragma once

namespace pf {

class PointerEventData;

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

}  // namespace pf

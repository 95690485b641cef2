// Told when its node stops being the selected node.
#pragma once

namespace pf {

class PointerEventData;

class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(PointerEventData& eventData) = 0;
};

}  // namespace pf

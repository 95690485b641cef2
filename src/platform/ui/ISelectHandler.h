// Told when its node becomes the event system's selected node.
#pragma once

namespace pf {

class PointerEventData;

class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(PointerEventData& eventData) = 0;
};

}  // namespace pf

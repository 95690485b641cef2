// Forwards pointer down, drag and up on its node to `iTap`, with the node.
// The listener is not owned: whoever sets it clears it before it goes away.
#pragma once

#include "game/framework/ITapEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerUpHandler.h"

namespace gg {

class TapCollider2DEvent : public pf::Component,
                           public pf::IPointerDownHandler,
                           public pf::IDragHandler,
                           public pf::IPointerUpHandler {
  public:
    // Set by code; none forwards nothing.
    ITapEvent* iTap = nullptr;

    void OnPointerDown(pf::PointerEventData& eventData) override {
        if (iTap != nullptr) iTap->OnTapDown(GetNode(), eventData);
    }
    void OnDrag(pf::PointerEventData& eventData) override {
        if (iTap != nullptr) iTap->OnTapMove(GetNode(), eventData);
    }
    void OnPointerUp(pf::PointerEventData& eventData) override {
        if (iTap != nullptr) iTap->OnTapUp(GetNode(), eventData);
    }
};

}  // namespace gg

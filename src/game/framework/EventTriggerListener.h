// Turns the event system's pointer and selection events on a node into
// callbacks that code sets (dragging pieces and power-ups). Each callback
// may be none, which switches that event off. Being a drag handler, the
// listener also takes drags that start on its node's children.
//
// Update-selected is sent here, once per frame while the node is the event
// system's selected node, since the event system sends only select.
#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/ui/IDragHandler.h"
#include "platform/ui/IPointerDownHandler.h"
#include "platform/ui/IPointerEnterHandler.h"
#include "platform/ui/IPointerExitHandler.h"
#include "platform/ui/IPointerUpHandler.h"
#include "platform/ui/ISelectHandler.h"
#include "platform/ui/PointerEventData.h"

namespace gg {

class EventTriggerListener : public pf::Component,
                             public pf::IPointerDownHandler,
                             public pf::IPointerEnterHandler,
                             public pf::IPointerExitHandler,
                             public pf::IPointerUpHandler,
                             public pf::IDragHandler,
                             public pf::ISelectHandler {
  public:
    using PointDelegate = std::function<void(pf::PointerEventData&)>;
    // The platform's events all carry the pointer's data.
    using VoidDelegate = std::function<void(pf::PointerEventData&)>;

    PointDelegate onDown;
    PointDelegate onEnter;
    PointDelegate onExit;
    PointDelegate onUp;
    PointDelegate onDrag;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

    // The node's listener, added when it has none; null (after an error
    // line) for no node.
    static EventTriggerListener* Get(pf::Node* node);

    void OnPointerDown(pf::PointerEventData& eventData) override { Call(onDown, eventData); }
    void OnPointerEnter(pf::PointerEventData& eventData) override { Call(onEnter, eventData); }
    void OnPointerExit(pf::PointerEventData& eventData) override { Call(onExit, eventData); }
    void OnPointerUp(pf::PointerEventData& eventData) override { Call(onUp, eventData); }
    void OnDrag(pf::PointerEventData& eventData) override { Call(onDrag, eventData); }
    void OnSelect(pf::PointerEventData& eventData) override { Call(onSelect, eventData); }

    void Update() override;

  private:
    static void Call(const PointDelegate& callback, pf::PointerEventData& eventData) {
        if (callback) callback(eventData);
    }

    pf::PointerEventData selectedData_;
};

}  // namespace gg

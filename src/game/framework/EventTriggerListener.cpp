/*
 * Finds or adds a node's listener and sends the per-frame selected event.
 */
#include "game/framework/EventTriggerListener.h"

#include "platform/core/Log.h"
#include "platform/ui/EventSystem.h"

namespace gg {

EventTriggerListener* EventTriggerListener::Get(pf::Node* node) {
    if (node == nullptr) {
        pf::Log::Error("EventTriggerListener: Get without a node; pass a live node");
        return nullptr;
    }
    if (auto* listener = node->GetComponent<EventTriggerListener>()) return listener;
    return node->AddComponent<EventTriggerListener>();
}

void EventTriggerListener::Update() {
    if (!onUpdateSelect) return;
    const pf::EventSystem& events = GetEvents();
    if (events.Selected() != GetNode()) return;
    // The event system is const here while the callback takes a changeable reference, so it is
    // handed this listener's own copy.
    selectedData_ = events.Pointer();
    onUpdateSelect(selectedData_);
}

}  // namespace gg

/*
 * Flips the page's y to the runtime's upward axis and queues one input event per pointer event, or
 * two for a cancel.
 */
#include "platform/backend/web/WebPointer.h"

#include "platform/Runtime.h"

namespace pf {
namespace {

void QueuePointer(Runtime& rt, InputEvent::Type type, Vec2 at) {
    rt.QueueInput(InputEvent::Pointer(type, at));
}

}  // namespace

void WebPointer::Queue(Runtime& rt, WebEvents::Pointer kind, float x, float y, int canvasHeight) {
    // On a canvas 1280 high, y = 100 from the top becomes 1180 from the bottom.
    Vec2 at{x, float(canvasHeight) - y};
    switch (kind) {
        case WebEvents::Pointer::Down:
            QueuePointer(rt, InputEvent::Type::PointerDown, at);
            break;
        case WebEvents::Pointer::Move:
            QueuePointer(rt, InputEvent::Type::PointerMove, at);
            break;
        case WebEvents::Pointer::Up:
            QueuePointer(rt, InputEvent::Type::PointerUp, at);
            break;
        case WebEvents::Pointer::Cancel:
            // The move must come first, so that the release finds the pointer already outside.
            QueuePointer(rt, InputEvent::Type::PointerMove, {kCancelled, kCancelled});
            QueuePointer(rt, InputEvent::Type::PointerUp, {kCancelled, kCancelled});
            break;
    }
}

}  // namespace pf

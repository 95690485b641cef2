#include "platform/backend/web/WebPointer.h"

namespace pf {

InputEvent WebPointer::ToInput(WebEvents::Pointer kind, float x, float y, int canvasHeight) {
    InputEvent e;
    e.position = {x, float(canvasHeight) - y};
    switch (kind) {
        case WebEvents::Pointer::Down:
            e.type = InputEvent::Type::PointerDown;
            break;
        case WebEvents::Pointer::Move:
            e.type = InputEvent::Type::PointerMove;
            break;
        case WebEvents::Pointer::Up:
            e.type = InputEvent::Type::PointerUp;
            break;
        case WebEvents::Pointer::Cancel:
            e.type = InputEvent::Type::PointerUp;
            e.position = {kCancelled, kCancelled};
            break;
    }
    return e;
}

}  // namespace pf

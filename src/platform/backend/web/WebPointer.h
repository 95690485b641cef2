// A pointer event of the page as runtime input. The page reports canvas
// pixels from the top-left; the runtime counts from the bottom-left. A
// cancelled touch (the browser took it, or the finger left the canvas) lifts
// the pointer far outside the screen, where nothing takes a drop or a click:
// a dragged piece goes back to the tray as from any place that does not fit.
#pragma once

#include "platform/Runtime.h"
#include "platform/backend/web/WebEvents.h"

namespace pf {

class WebPointer {
  public:
    static constexpr float kCancelled = -100000.0f;

    static InputEvent ToInput(WebEvents::Pointer kind, float x, float y, int canvasHeight);
};

}  // namespace pf

// A pointer event of the page as runtime input. The page reports canvas
// pixels from the top-left; the runtime counts from the bottom-left. A
// cancelled touch (the browser took it, or the finger left the canvas) moves
// the pointer far outside the screen and lifts it there, where nothing takes
// a drop or a click: a dragged piece goes back to the tray as from any place
// where it does not fit (the game drops where the last move showed it).
#pragma once

#include "platform/backend/web/WebEvents.h"

namespace pf {

class Runtime;

class WebPointer {
  public:
    static constexpr float kCancelled = -100000.0f;

    static void Queue(Runtime& rt, WebEvents::Pointer kind, float x, float y, int canvasHeight);
};

}  // namespace pf

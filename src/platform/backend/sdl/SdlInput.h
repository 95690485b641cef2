// Turns SDL events into runtime input: the left mouse button and the first
// finger become the pointer (screen pixels, origin bottom-left, scaled from
// window points to drawable pixels on high-DPI screens), Escape and the
// Android back key become the back key (its press and its release, key
// repeats dropped), resizes become the screen size.
#pragma once

#include "platform/backend/BackendOnly.h"

#include <SDL_events.h>

#include <cstdint>

#include "platform/core/Vec2.h"

namespace pf {

class Runtime;

class SdlInput {
  public:
    // Window size in points and drawable size in pixels.
    struct View {
        int windowWidth = 1;
        int windowHeight = 1;
        int pixelWidth = 1;
        int pixelHeight = 1;
    };

    enum class Result { None, Input, Redraw, Quit };

    // Queues what `event` means into rt; Redraw for a resize or exposure.
    Result Handle(const SDL_Event& event, Runtime& rt);
    void SetView(const View& view) { view_ = view; }

    Vec2 FromWindowPoint(float x, float y) const;
    Vec2 FromTouch(float x, float y) const;

  private:
    Result HandleMouse(const SDL_Event& event, Runtime& rt);
    Result HandleFinger(const SDL_Event& event, Runtime& rt);
    Result HandleWindow(const SDL_WindowEvent& event, Runtime& rt);
    Result HandleKey(const SDL_KeyboardEvent& event, Runtime& rt);

    View view_;
    bool mouseDown_ = false;
    bool fingerDown_ = false;
    bool backDown_ = false;
    std::int64_t finger_ = 0;
};

}  // namespace pf

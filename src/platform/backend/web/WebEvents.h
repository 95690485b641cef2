// What the page tells the game, through the functions it calls in the
// module (exported by WebEvents.cpp): pointer input in canvas pixels from the
// top-left, the back key, the page hidden or shown, the canvas resized, a
// host message, a driver line. One receiver at a time gets them: the running
// loop, or the driver's session.
#pragma once

#include <string>
#include <string_view>

namespace pf {

class WebEvents {
  public:
    enum class Pointer { Down = 0, Move = 1, Up = 2, Cancel = 3 };

    virtual ~WebEvents();

    virtual void OnPointer(Pointer kind, float x, float y) = 0;
    virtual void OnBack() = 0;
    // The page hidden (false) or shown again, or a full-screen ad over it.
    virtual void OnShown(bool shown) = 0;
    // The canvas's drawing buffer in device pixels.
    virtual void OnResize(int width, int height) = 0;
    // After the message was queued on the current host channel.
    virtual void OnHostMessage() = 0;
    // One line of the driver protocol; the answer line.
    virtual std::string OnDriverLine(std::string_view line);

    static WebEvents* Current();
    static void SetCurrent(WebEvents* receiver);

  protected:
    WebEvents() = default;
    WebEvents(const WebEvents&) = default;
    WebEvents& operator=(const WebEvents&) = default;
};

}  // namespace pf

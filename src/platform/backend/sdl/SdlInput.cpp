/*
 * Translates each SDL event into at most one queued runtime input event and a Result telling the
 * caller what the event amounted to. Handle picks the handler by event type; the handlers remember
 * which button, finger or key is held, so that repeated presses and stray releases are dropped.
 * Pointer positions are scaled by the last View given to SetView, which must therefore be current
 * before events are handled. A size change queues nothing here and comes back only as Redraw.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <SDL_touch.h>

#include "platform/Runtime.h"

namespace pf {
namespace {

void QueuePointer(Runtime& rt, InputEvent::Type type, Vec2 at) {
    rt.QueueInput(InputEvent::Pointer(type, at));
}

void QueueFlag(Runtime& rt, InputEvent::Type type, bool flag) {
    rt.QueueInput(InputEvent::Flag(type, flag));
}

}  // namespace

// Scales points to pixels on each axis, then flips y because SDL counts down from the top. With a
// 400x300 window on an 800x600 drawable, (100, 50) becomes (200, 600 - 100) = (200, 500). The
// window sizes are divisors and must not be zero.
Vec2 SdlInput::FromWindowPoint(float x, float y) const {
    float sx = float(view_.pixelWidth) / float(view_.windowWidth);
    float sy = float(view_.pixelHeight) / float(view_.windowHeight);
    return {x * sx, float(view_.pixelHeight) - y * sy};
}

// SDL gives touch positions as fractions of the window, so the window size plays no part: on
// 800x600 pixels, (0.25, 0.1) becomes (200, 540).
Vec2 SdlInput::FromTouch(float x, float y) const {
    return {x * float(view_.pixelWidth), (1.0f - y) * float(view_.pixelHeight)};
}

SdlInput::Result SdlInput::Handle(const SDL_Event& event, Runtime& rt) {
    switch (event.type) {
        case SDL_QUIT:
            return Result::Quit;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return HandleMouse(event, rt);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event, rt);
        case SDL_WINDOWEVENT:
            return HandleWindow(event.window, rt);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key, rt);
        // Either reset can lose what was drawn, so the frame has to be drawn again.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            return Result::Redraw;
        default:
            return Result::None;
    }
}

SdlInput::Result SdlInput::HandleMouse(const SDL_Event& event, Runtime& rt) {
    // Touches also arrive as synthetic mouse events; the finger path has them.
    if (event.type == SDL_MOUSEMOTION) {
        // Motion counts only during a drag; hovering with no button held queues nothing.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return Result::None;
        QueuePointer(rt, InputEvent::Type::PointerMove,
                     FromWindowPoint(float(event.motion.x), float(event.motion.y)));
        return Result::Input;
    }
    const SDL_MouseButtonEvent& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return Result::None;
    bool down = event.type == SDL_MOUSEBUTTONDOWN;
    // Drops a second press and a release whose press was not taken, so mouse downs and ups
    // alternate.
    if (down == mouseDown_) return Result::None;
    mouseDown_ = down;
    QueuePointer(rt, down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                 FromWindowPoint(float(b.x), float(b.y)));
    return Result::Input;
}

SdlInput::Result SdlInput::HandleFinger(const SDL_Event& event, Runtime& rt) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    Vec2 at = FromTouch(f.x, f.y);
    if (event.type == SDL_FINGERDOWN) {
        // Only one finger is followed at a time, and none starts while the mouse button is held.
        if (fingerDown_ || mouseDown_) return Result::None;
        fingerDown_ = true;
        finger_ = f.fingerId;
        QueuePointer(rt, InputEvent::Type::PointerDown, at);
        return Result::Input;
    }
    // Other fingers are ignored by id. When the followed finger lifts, one still resting on the
    // screen does not take over: it has to press anew.
    if (!fingerDown_ || f.fingerId != finger_) return Result::None;
    if (event.type == SDL_FINGERUP) fingerDown_ = false;
    QueuePointer(
        rt,
        event.type == SDL_FINGERUP ? InputEvent::Type::PointerUp : InputEvent::Type::PointerMove,
        at);
    return Result::Input;
}

SdlInput::Result SdlInput::HandleWindow(const SDL_WindowEvent& event, Runtime& rt) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            QueueFlag(rt, InputEvent::Type::Focus, true);
            return Result::Input;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            QueueFlag(rt, InputEvent::Type::Focus, false);
            return Result::Input;
        case SDL_WINDOWEVENT_MINIMIZED:
            QueueFlag(rt, InputEvent::Type::Pause, true);
            return Result::Input;
        default:
            return Result::None;
    }
    // A restore also follows a maximised window, so Pause false can arrive without an earlier
    // Pause true. It is queued although the result is Redraw, not Input.
    if (event.event == SDL_WINDOWEVENT_RESTORED) QueueFlag(rt, InputEvent::Type::Pause, false);
    return Result::Redraw;
}

SdlInput::Result SdlInput::HandleKey(const SDL_KeyboardEvent& event, Runtime& rt) {
    bool back = event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK;
    if (!back || event.repeat != 0) return Result::None;
    bool down = event.type == SDL_KEYDOWN;
    // A release counts only after a press seen here: a key pressed in another
    // window and let go over ours is not a back press.
    if (down == backDown_) return Result::None;
    // Both keys share this one state: with Escape held, pressing the back key queues nothing, and
    // the first of the two to be let go queues the release.
    backDown_ = down;
    rt.QueueInput(InputEvent::Back(down));
    return Result::Input;
}

}  // namespace pf

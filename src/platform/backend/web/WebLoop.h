// The game loop of the browser build, driven by the page's animation frames.
// A frame is asked for only while something may change: input came, a host
// message waits, tweens or delayed work run, or the last frame needed a
// redraw. Otherwise no frame runs and nothing is drawn, and the page costs no
// CPU until the next event. The runtime decides which frames are drawn, as
// it does for the desktop window.
// The page hidden (or a full-screen ad over it) is the application losing
// focus and pausing: that frame runs at once, then frames stop until shown.
#pragma once

#include <memory>

#include "platform/backend/sdl/FramePacer.h"
#include "platform/backend/web/WebEvents.h"

namespace pf {

class Runtime;
class WebCanvas;
class WebSyncedStore;

class WebLoop : public WebEvents {
  public:
    // `store` (may be null) is flushed after each frame that changed it.
    WebLoop(Runtime& rt, std::unique_ptr<WebCanvas> canvas, WebSyncedStore* store);
    ~WebLoop() override;
    WebLoop(const WebLoop&) = delete;
    WebLoop& operator=(const WebLoop&) = delete;

    // Receives the page's events and asks for the first frame.
    void Start();

    long FramesRun() const { return framesRun_; }
    long FramesDrawn() const { return framesDrawn_; }

    void OnPointer(Pointer kind, float x, float y) override;
    void OnBack() override;
    void OnShown(bool shown) override;
    void OnResize(int width, int height) override;
    void OnHostMessage() override;

  private:
    static int OnAnimationFrame(double timeMs, void* self);
    void Wake();
    // False when no further frame is needed.
    bool Tick(double now);
    void RunFrame(double now);
    bool NeedsFrame() const;
    void Queue(const struct InputEvent& event);

    Runtime& rt_;
    std::unique_ptr<WebCanvas> canvas_;
    WebSyncedStore* store_;
    FramePacer pacer_;
    long framesRun_ = 0;
    long framesDrawn_ = 0;
    bool looping_ = false;
    bool shown_ = true;
    bool redraw_ = true;  // the canvas changed size or came back into view
};

}  // namespace pf

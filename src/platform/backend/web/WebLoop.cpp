#include "platform/backend/web/WebLoop.h"

#include <emscripten/html5.h>

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/backend/web/WebCanvas.h"
#include "platform/backend/web/WebPointer.h"
#include "platform/backend/web/WebSyncedStore.h"
#include "platform/host/HostChannel.h"

namespace pf {
namespace {

// A frame after the loop slept, or after the tab was throttled, steps time
// by at most this much, so nothing jumps.
constexpr double kMaxDelta = 0.1;

void QueueFlag(Runtime& rt, InputEvent::Type type, bool flag) {
    rt.QueueInput(InputEvent::Flag(type, flag));
}

}  // namespace

WebLoop::WebLoop(Runtime& rt, std::unique_ptr<WebCanvas> canvas, WebSyncedStore* store)
    : rt_(rt), canvas_(std::move(canvas)), store_(store) {
    rt_.screen.SetSize(canvas_->Width(), canvas_->Height());
    rt_.screen.SetSafeAreaInsets(0, 0, 0, 0);
}

WebLoop::~WebLoop() = default;

void WebLoop::Start() {
    WebEvents::SetCurrent(this);
    Wake();
}

void WebLoop::Wake() {
    if (looping_ || !shown_) return;
    looping_ = true;
    // The time asleep is no game time: the first frame steps one period.
    pacer_ = FramePacer{};
    emscripten_request_animation_frame_loop(&WebLoop::OnAnimationFrame, this);
}

int WebLoop::OnAnimationFrame(double timeMs, void* self) {
    auto* loop = static_cast<WebLoop*>(self);
    loop->looping_ = loop->Tick(timeMs / 1000.0);
    return loop->looping_ ? EM_TRUE : EM_FALSE;
}

bool WebLoop::Tick(double now) {
    if (!shown_) return false;
    pacer_.SetRate(rt_.clock.TargetFrameRate());
    // Animation frames come at the display's rate; a lower target rate skips
    // some, and half a period of slack keeps a 60 Hz display at 60.
    if (pacer_.WaitTime(now) > pacer_.Period() * 0.5) return true;
    RunFrame(now);
    return NeedsFrame();
}

void WebLoop::RunFrame(double now) {
    float delta = float(std::min(pacer_.BeginFrame(now), kMaxDelta));
    rt_.Frame(delta);
    ++framesRun_;
    if (shown_ && (rt_.FrameNeedsRedraw() || redraw_)) {
        canvas_->Draw(rt_);
        ++framesDrawn_;
        redraw_ = false;
    }
    if (store_ != nullptr) store_->Flush();
}

bool WebLoop::NeedsFrame() const {
    std::shared_ptr<HostChannel> host = HostChannel::Current();
    return rt_.FrameNeedsRedraw() || redraw_ || rt_.IsBusy() || (host && host->HasIncoming());
}

void WebLoop::Queue(const InputEvent& event) {
    rt_.QueueInput(event);
    Wake();
}

void WebLoop::OnPointer(Pointer kind, float x, float y) {
    WebPointer::Queue(rt_, kind, x, y, canvas_->Height());
    Wake();
}

void WebLoop::OnBack() {
    Queue(InputEvent::Back(false));
}

void WebLoop::OnShown(bool shown) {
    if (shown == shown_) return;
    QueueFlag(rt_, InputEvent::Type::Focus, shown);
    QueueFlag(rt_, InputEvent::Type::Pause, !shown);
    if (shown) {
        shown_ = true;
        redraw_ = true;
        Wake();
        return;
    }
    // A hidden page gets no animation frames: the game hears of it now, so
    // that it can save and pause, and then sleeps until shown again.
    shown_ = false;
    RunFrame(emscripten_get_now() / 1000.0);
}

void WebLoop::OnResize(int width, int height) {
    canvas_->Resize(width, height);
    rt_.screen.SetSize(canvas_->Width(), canvas_->Height());
    rt_.scene.MarkChanged();
    redraw_ = true;
    Wake();
}

void WebLoop::OnHostMessage() {
    Wake();
}

}  // namespace pf

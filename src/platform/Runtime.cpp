/*
 * Ties the services together and runs one frame at a time. Input waits in a queue until Frame
 * hands it to the event system, the key state and the scene; fixed steps, updates, scheduled work
 * and tweens follow, then destruction, the store commit and the redraw decision. The file-level
 * pointer names the runtime in charge, and previous_ links back to the one before it, so runtimes
 * can nest.
 */
#include "platform/Runtime.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/NullMixer.h"
#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"

namespace pf {
namespace {
Runtime* current = nullptr;
}

Runtime::Runtime()
    : mixer_(std::make_unique<NullMixer>(clock)),
      store_(std::make_unique<MemoryStore>()),
      previous_(current) {
    current = this;
    ShareServices();
    queued_.reserve(64);
    handling_.reserve(64);
}

Runtime::~Runtime() {
    // Components may still use every service in their OnDestroy.
    scene.DestroyAll();
    // Runtimes unwind like a stack: with A made first and B second, B's end makes A current again.
    // They must therefore be destroyed in reverse order.
    current = previous_;
}

Runtime* Runtime::Current() {
    return current;
}

// Told again whenever the mixer or the store is replaced.
void Runtime::ShareServices() {
    // The scene is given bare pointers to the store and the mixer, so a replacement must be passed
    // on before a component uses it.
    scene.SetServices({&clock, &scheduler, &tweens, &screen, &input, &events, store_.get(),
                       mixer_.get(), &mainCamera});
}

void Runtime::SetMixer(std::unique_ptr<AudioMixer> mixer) {
    // Null keeps the present mixer, so mixer_ is never null and Mixer() may dereference it.
    if (mixer) mixer_ = std::move(mixer);
    ShareServices();
}

void Runtime::SetStore(std::unique_ptr<KeyValueStore> store) {
    if (store) store_ = std::move(store);
    ShareServices();
}

void Runtime::QueueInput(const InputEvent& event) {
    queued_.push_back(event);
}

void Runtime::HandleInput() {
    // The swap leaves queued_ empty, so events queued by a handler wait for the next frame and
    // cannot disturb this loop.
    handling_.swap(queued_);
    for (const InputEvent& e : handling_) {
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                events.PointerDown(e.position);
                break;
            case InputEvent::Type::PointerMove:
                events.PointerMove(e.position);
                break;
            case InputEvent::Type::PointerUp:
                events.PointerUp(e.position);
                break;
            case InputEvent::Type::Key:
                if (e.flag) {
                    input.PressKey(e.key);
                } else {
                    input.ReleaseKey(e.key);
                }
                break;
            case InputEvent::Type::Focus:
                scene.BroadcastFocus(e.flag);
                break;
            case InputEvent::Type::Pause:
                clock.SetPaused(e.flag);
                scene.BroadcastPause(e.flag);
                break;
        }
    }
    handling_.clear();
}

void Runtime::Frame(float realDelta) {
    // Statics ask Current(), so this runtime takes over for the length of its frame and then gives
    // way to the one before.
    Runtime* outer = current;
    current = this;
    // Taken before input is handled, so a Pause event in this frame does not change how many fixed
    // steps it runs.
    int fixedSteps = clock.BeginFrame(realDelta);
    // Read before HandleInput, which empties the queue.
    bool hadInput = !queued_.empty();
    HandleInput();
    for (int i = 0; i < fixedSteps; ++i) {
        clock.BeginFixedStep();
        scene.RunFixedUpdate();
        clock.EndFixedStep();
    }
    scene.RunUpdate();
    scheduler.RunDue();
    tweens.Update(clock.DeltaTime(), clock.UnscaledDeltaTime());
    scene.FlushDestroyed();
    // The frame's puts share one commit; what a frame reports to the player is on disk.
    if (!commitsHeld_) Commit();
    input.EndFrame();
    DecideRedraw(hadInput);
    current = outer;
}

void Runtime::Commit() {
    store_->Save();
}

void Runtime::DecideRedraw(bool hadInput) {
    // The scene's mark is taken every frame, drawn or not, so that a change
    // counts once, in the frame that made it.
    bool changed = scene.ConsumeChanged();
    redrawDue_ = changed || hadInput || tweens.HasActive();
    if (redrawDue_) ++redraws_;
}

bool Runtime::IsBusy() const {
    return tweens.HasActive() || scheduler.HasWork();
}

}  // namespace pf

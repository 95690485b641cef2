// The services of one running game: clock, scheduler, scene, tweens, event
// system, input, screen, audio mixer and key-value store, and the frame loop
// that drives them. The app root owns one. Components reach these services
// through their scene (SceneServices); Runtime::Current() is left for the
// statics that have no scene to ask (Camera::Main, the preferences'
// store, UIGeometry without a camera, AudioClip::UnloadAudioData).
// Backends feed it input and draw its scene.
//
// Loop order each frame: input -> fixed steps -> updates -> delayed actions
// -> tweens -> end-of-frame destruction -> store save -> the redraw decision
// (then the backend renders, if the frame asks for it).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/core/Vec2.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Weak.h"
#include "platform/time/Clock.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SpriteRegistry.h"

namespace pf {

class AudioMixer;
class KeyValueStore;

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Key, Focus, Pause };
    Type type = Type::PointerMove;
    Vec2 position;  // screen pixels, origin bottom-left
    Key key = Key::Escape;
    // Key: true for the press, false for the release. Focus: gained.
    // Pause: paused (game time then stands still until the resume).
    bool flag = false;

    static InputEvent Pointer(Type type, Vec2 at) { return {type, at, Key::Escape, false}; }
    static InputEvent Flag(Type type, bool flag) { return {type, {}, Key::Escape, flag}; }
    // The back key's press (down) or release.
    static InputEvent Back(bool down) { return {Type::Key, {}, Key::Escape, down}; }
};

class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime of the running game (the last one constructed and alive).
    static Runtime* Current();

    // Queued now, handled at the start of the next frame.
    void QueueInput(const InputEvent& event);
    void Frame(float realDelta);

    // True while anything may still change without input: running tweens,
    // pending delayed work, or a changed scene. Idle loops may sleep otherwise.
    bool IsBusy() const;

    // Whether the frame just run changed anything visible: input arrived, a
    // tween ran, or the scene was marked changed. Every backend draws exactly
    // these frames, so Redraws() counts the same with a window and without.
    bool FrameNeedsRedraw() const { return redrawDue_; }
    long Redraws() const { return redraws_; }

    void SetMixer(std::unique_ptr<AudioMixer> mixer);
    void SetStore(std::unique_ptr<KeyValueStore> store);
    AudioMixer& Mixer() { return *mixer_; }
    KeyValueStore& Store() { return *store_; }

    // Each frame ends with one commit of its puts. A caller that answers for several frames
    // at once (the automation driver, for commands that arrive together) holds the commits
    // and calls Commit() before it reports anything: one commit, one wait on the disk.
    void HoldCommits(bool hold) { commitsHeld_ = hold; }
    void Commit();

    Clock clock;
    Scheduler scheduler{clock};
    Screen screen;
    Input input;
    TweenManager tweens;
    Scene scene;
    EventSystem events{scene};
    SpriteRegistry sprites;
    Weak<Camera> mainCamera;

  private:
    void ShareServices();
    void HandleInput();
    void DecideRedraw(bool hadInput);

    std::unique_ptr<AudioMixer> mixer_;
    std::unique_ptr<KeyValueStore> store_;
    std::vector<InputEvent> queued_;
    std::vector<InputEvent> handling_;
    Runtime* previous_ = nullptr;
    bool redrawDue_ = false;
    bool commitsHeld_ = false;
    long redraws_ = 0;
};

}  // namespace pf

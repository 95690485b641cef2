// What the nodes and components of a scene use of the runtime that runs it:
// its clock, its scheduler of delayed work, its tweens, the screen, the keys,
// the event system, the store and the audio mixer. The runtime hands them to
// its own scene, so a component reaches the services of the scene it belongs
// to, not those of whichever runtime is current (as a node is given its
// scheduler by the director that runs it). A scene no runtime runs has none.
#pragma once

namespace pf {

class AudioMixer;
class Camera;
class Clock;
class EventSystem;
class Input;
class KeyValueStore;
class Scheduler;
class Screen;
class TweenManager;
template <typename T>
class Weak;

struct SceneServices {
    Clock* clock = nullptr;
    Scheduler* scheduler = nullptr;
    TweenManager* tweens = nullptr;
    Screen* screen = nullptr;
    Input* input = nullptr;
    EventSystem* events = nullptr;
    KeyValueStore* store = nullptr;
    AudioMixer* mixer = nullptr;
    // The first camera that woke in the scene.
    Weak<Camera>* mainCamera = nullptr;
};

}  // namespace pf

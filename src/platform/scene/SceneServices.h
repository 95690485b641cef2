// What the nodes and components of a scene use of the runtime that runs it:
// its clock, its scheduler of delayed work and its tweens. The runtime hands
// them to its own scene, so a component reaches the services of the scene it
// belongs to, not those of whichever runtime is current.
#pragma once

namespace pf {

class Clock;
class Scheduler;
class TweenManager;

struct SceneServices {
    Clock* clock = nullptr;
    Scheduler* scheduler = nullptr;
    TweenManager* tweens = nullptr;
};

}  // namespace pf

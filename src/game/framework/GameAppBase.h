// Base of the application root: posts delayed actions for any code that
// needs one. The routines belong to this component and end with it.
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace gg {

class GameAppBase : public pf::Component {
  public:
    // Runs `run` once after `delay` seconds of game time (a later frame at the earliest).
    void Post(std::function<void()> run, float delay);
    void PostDelayed(float delay, std::function<void()> run) { Post(std::move(run), delay); }
};

}  // namespace gg

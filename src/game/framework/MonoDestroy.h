// Destroys its node a fixed time (game time) after it starts.
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class MonoDestroy : public pf::Component {
  public:
    float time = 1;
    bool isAuto = true;

    void Start() override;
    // The node is destroyed after `delay` seconds of game time, even if it
    // is deactivated meanwhile.
    void Destroy(float delay);
};

}  // namespace gg

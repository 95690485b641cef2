// Spins its node about its own z axis, `speed` degrees per second of game
// time (negative turns clockwise).
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class MonoRotate : public pf::Component {
  public:
    float speed = -200;

    void Update() override;
};

}  // namespace gg

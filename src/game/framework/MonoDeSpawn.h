// Gives its node back to the pools `delay` seconds of game time after each
// activation.
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class MonoDeSpawn : public pf::Component {
  public:
    float delay = 3;

    void OnEnable() override;

  private:
    void DeSpawn();
};

}  // namespace gg

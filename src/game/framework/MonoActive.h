// Deactivates its node a fixed time (game time) after each activation.
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class MonoActive : public pf::Component {
  public:
    float delay = 0.3f;
    bool deFromEnable = true;

    void OnEnable() override;
    void DeActive(float delay);
    void DeActiveNow();
};

}  // namespace gg

// Widens the field of view of the perspective camera on its node at start
// on screens taller than the design, in proportion to the extra height.
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class CameraAdjustP : public pf::Component {
  public:
    // Scene settings: the design resolution.
    float ManualWidth = 720;
    float ManualHeight = 1280;

    void Start() override;
};

}  // namespace gg

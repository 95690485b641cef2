// Keeps `expectedFieldWidth` world units of half width visible on screens
// narrower than the design: at start it raises the orthographic size of the
// camera on its node (or the main camera).
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class CameraAdjustO : public pf::Component {
  public:
    // Scene settings: the design resolution and the half width to keep.
    float ManualWidth = 720;
    float ManualHeight = 1280;
    float expectedFieldWidth = 3.6f;

    void Start() override;
};

}  // namespace gg

// At start, makes the canvas scaler on its node fit the width on screens
// taller than its reference resolution and the height otherwise (only in
// the match-width-or-height mode).
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class CanvasAdjustM : public pf::Component {
  public:
    void Start() override;
};

}  // namespace gg

// A handle to a single property tween (see TweenHandle for its lifetime).
#pragma once

#include "platform/tween/TweenSettings.h"

namespace pf {

class Tween final : public TweenSettings<Tween> {
  public:
    Tween() = default;

  private:
    friend class TweenManager;
    using TweenSettings<Tween>::TweenSettings;
};

}  // namespace pf

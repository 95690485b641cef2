// Base of a non-modal panel that needs to know its screen.
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class Activity;

class UIPanel : public pf::Component {
  public:
    virtual void OnCreate(Activity* context) { this->context = context; }

  protected:
    Activity* context = nullptr;
};

}  // namespace gg

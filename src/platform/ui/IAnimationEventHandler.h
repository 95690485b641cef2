// Receives the events of the animation clips played by the Animator on the
// same node (for example a dialog's "OnAnimExit" with 1 at the end of its exit
// clip).
#pragma once

#include <string>

namespace pf {

class IAnimationEventHandler {
  public:
    virtual ~IAnimationEventHandler() = default;
    virtual void OnAnimationEvent(const std::string& name, int intParameter) = 0;
};

}  // namespace pf

// The usual entry and exit clips of a dialog: a short scale-and-fade of the
// dialog's root, played by its Animator. The entry clip plays whenever the
// root becomes active; the "AnimExit" trigger plays the exit clip, whose end
// event calls OnAnimExit(1). Template builders call Attach on the root.
#pragma once

#include "platform/scene/Node.h"

namespace pf {
class Animator;
}

namespace gg {

class UIDialogAnim {
  public:
    static constexpr const char* kEnterClip = "DialogEnter";
    static constexpr const char* kExitClip = "DialogExit";
    static constexpr float kEnterSeconds = 0.2f;
    static constexpr float kExitSeconds = 0.15f;
    static constexpr float kSmallScale = 0.85f;

    // Adds the animator (and the canvas group it fades) if missing, with
    // both clips and the trigger; returns the animator.
    static pf::Animator* Attach(pf::Node& root);
};

}  // namespace gg

// Stops the animations made for a component by the shortcuts of Actions.
#pragma once

#include "game/framework/Actions.h"

namespace gg {

class ExtTween {
  public:
    // Kills every tween and sequence tagged with `ui`. With `complete` each
    // first jumps to its end state and runs its completion; without, it
    // stops where it stands.
    static void ClearActions(Actions::Target ui, bool complete);
};

}  // namespace gg

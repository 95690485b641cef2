/*
 * Kills tweens by the target's tag, ignoring a target that has no node.
 */
#include "game/framework/ExtTween.h"

namespace gg {

void ExtTween::ClearActions(Actions::Target ui, bool complete) {
    if (ui.node == nullptr) return;
    Actions::Tweens(ui).KillTag(pf::TweenTag(ui.tag), complete);
}

}  // namespace gg

#include "game/framework/ExtTween.h"

#include "platform/Runtime.h"

namespace gg {

void ExtTween::ClearActions(Actions::Target ui, bool complete) {
    if (ui.node == nullptr) return;
    pf::Runtime::Current()->tweens.KillTag(pf::TweenTag(ui.tag), complete);
}

}  // namespace gg

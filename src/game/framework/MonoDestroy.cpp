/*
 * Start posts the destruction if isAuto is set; other code can call Destroy with its own delay.
 */
#include "game/framework/MonoDestroy.h"

#include "platform/Runtime.h"

namespace gg {

void MonoDestroy::Start() {
    if (isAuto) Destroy(time);
}

void MonoDestroy::Destroy(float delay) {
    GetScheduler().Post(
        this, pf::Wait::Seconds(delay), [this] { pf::Node::Destroy(GetNode()); }, false);
}

}  // namespace gg

/*
 * Wraps each action in a delayed call that checks it when due, so an empty one logs its error
 * after the delay.
 */
#include "game/framework/GameAppBase.h"

#include "platform/core/Log.h"

namespace gg {

void GameAppBase::Post(std::function<void()> run, float delay) {
    pf::Component::Post(delay, [run = std::move(run)] {
        if (!run) {
            pf::Log::Error("GameApp: the action posted is empty");
            return;
        }
        run();
    });
}

}  // namespace gg

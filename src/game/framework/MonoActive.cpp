/*
 * Schedules a named call on activation, if deFromEnable is set, that switches the node off.
 */
#include "game/framework/MonoActive.h"

namespace gg {

void MonoActive::OnEnable() {
    if (deFromEnable) DeActive(delay);
}

void MonoActive::DeActive(float delay) {
    Invoke("DeActiveNow", delay, [this] { DeActiveNow(); });
}

void MonoActive::DeActiveNow() {
    GetNode()->SetActive(false);
}

}  // namespace gg

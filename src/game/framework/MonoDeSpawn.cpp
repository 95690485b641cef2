/*
 * Schedules a return through the pool manager on every activation; the manager must exist by then.
 */
#include "game/framework/MonoDeSpawn.h"

#include "game/framework/MonoPoolMgr.h"
#include "platform/core/Log.h"

namespace gg {

void MonoDeSpawn::OnEnable() {
    Invoke("DeSpawn", delay, [this] { DeSpawn(); });
}

void MonoDeSpawn::DeSpawn() {
    MonoPoolMgr::Ins()->DeSpawn(GetNode(), 0);
}

}  // namespace gg

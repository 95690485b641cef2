#include "game/framework/MonoDeSpawn.h"

#include "game/framework/MonoPoolMgr.h"
#include "platform/core/Log.h"

namespace gg {

void MonoDeSpawn::OnEnable() {
    Invoke("DeSpawn", delay, [this] { DeSpawn(); });
}

void MonoDeSpawn::DeSpawn() {
    MonoPoolMgr* pools = MonoPoolMgr::Ins();
    if (pools == nullptr) {
        pf::Log::Error("MonoDeSpawn: no MonoPoolMgr in the scene to take '" + Name() + "' back");
        return;
    }
    pools->DeSpawn(GetNode(), 0);
}

}  // namespace gg

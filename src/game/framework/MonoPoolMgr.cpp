#include "game/framework/MonoPoolMgr.h"

#include "platform/Runtime.h"
#include "platform/core/Log.h"

namespace gg {

void MonoPoolMgr::Awake() {
    MonoSingleton<MonoPoolMgr>::Awake();
    if (isThisDestroy) return;
    for (const pf::Prefab* tpl : templates) {
        if (tpl == nullptr || items.contains(tpl->Name())) continue;
        pf::Node* storage = GetNode()->CreateChild(tpl->Name());
        storage->SetActive(false);
        auto pool = std::make_unique<MonoPoolItem>();
        pool->Init(tpl, storage);
        items[tpl->Name()] = std::move(pool);
    }
    // The pre-fill runs now, inside the creation step; the routine then
    // waits one frame and ends.
    StartRoutine([this, filled = false]() mutable {
        if (filled) return pf::Wait::Done();
        filled = true;
        for (auto& [name, pool] : items) pool->InitPools();
        return pf::Wait::NextFrame();
    });
}

MonoPoolItem* MonoPoolMgr::GetPool(const std::string& name) const {
    auto it = items.find(name);
    return it == items.end() ? nullptr : it->second.get();
}

pf::Node* MonoPoolMgr::Spawn(const std::string& name, pf::Node* parent) {
    MonoPoolItem* pool = GetPool(name);
    if (pool == nullptr) {
        pf::Log::Error("MonoPoolMgr: no pool named '" + name + "'; add its template to templates");
        return nullptr;
    }
    return pool->Spawn(parent);
}

void MonoPoolMgr::DeSpawn(pf::Node* obj, float delay) {
    if (obj == nullptr) {
        pf::Log::Error("MonoPoolMgr: DeSpawn without a node");
        return;
    }
    if (MonoPoolItem* pool = GetPool(obj->Name())) {
        pool->DeSpawn(obj, delay);
        return;
    }
    // Unpooled nodes go through the same call; the wait runs even while
    // the manager's node is inactive.
    GetScheduler().Post(
        this, pf::Wait::Seconds(delay),
        [target = pf::Weak<pf::Node>(obj)] { pf::Node::Destroy(target.Get()); }, false);
}

}  // namespace gg

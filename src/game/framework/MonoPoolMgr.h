// Pools of reusable nodes, one per distinct template name, each pre-filled
// with initCount idle copies while the manager is created. Reached through
// MonoSingleton<MonoPoolMgr>::Ins().
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/MonoPoolItem.h"
#include "game/framework/MonoSingleton.h"

namespace gg {

class MonoPoolMgr : public MonoSingleton<MonoPoolMgr> {
  public:
    // Scene setting: a template listed twice makes one pool.
    std::vector<const pf::Prefab*> templates;

    // An active copy of the template `name` under `parent`. An unknown name
    // logs one error and gives none.
    pf::Node* Spawn(const std::string& name, pf::Node* parent);
    // Back to the pool of its current name at once, or, if no pool has that
    // name, destroyed after `delay` seconds of game time.
    void DeSpawn(pf::Node* obj, float delay);
    void DeSpawnAll(int /*count*/) {}

    // None for an unknown name.
    MonoPoolItem* GetPool(const std::string& name) const;

    void Awake() override;

  private:
    std::map<std::string, std::unique_ptr<MonoPoolItem>> items;
};

}  // namespace gg

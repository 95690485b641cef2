// One pool of idle copies of a template, handed out first in, first out.
// Copies are recognised by name: every copy carries the template's name.
// Not a component; MonoPoolMgr owns its pools.
#pragma once

#include <deque>
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Weak.h"

namespace gg {

class MonoPoolItem {
  public:
    // `parent` is the pool's storage node; idle copies are its children.
    MonoPoolItem* Init(const pf::Prefab* tpl, pf::Node* parent);
    // Adds initCount idle copies.
    void InitPools();
    // An active copy under `parent` (null: the top level of the scene),
    // keeping its world position.
    pf::Node* Spawn(pf::Node* parent);
    // Takes `obj` back at once; `delay` is not used. The pool does not check
    // whether the node is already idle.
    void DeSpawn(pf::Node* obj, float delay);
    void DeSpawnAll(int /*count*/) {}

    int IdleCount() const;
    const std::string& Name() const { return name; }

    int initCount = 1;

  private:
    const pf::Prefab* tpl = nullptr;
    pf::Node* parent = nullptr;
    std::string name;
    // Oldest idle first; copies destroyed while idle are skipped.
    std::deque<pf::Weak<pf::Node>> objList;
};

}  // namespace gg

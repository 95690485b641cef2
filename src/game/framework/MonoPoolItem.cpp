/*
 * Keeps idle copies in a queue: Spawn takes from the front and builds a new copy when none is
 * left, DeSpawn appends to the back. Init must run before the rest, as it supplies the template,
 * storage node and name.
 */
#include "game/framework/MonoPoolItem.h"

#include "platform/scene/Scene.h"

namespace gg {

MonoPoolItem* MonoPoolItem::Init(const pf::Prefab* tpl, pf::Node* parent) {
    this->tpl = tpl;
    this->parent = parent;
    name = tpl->Name();
    objList.clear();
    return this;
}

void MonoPoolItem::InitPools() {
    for (int i = 0; i < initCount; ++i) {
        pf::Node* copy = tpl->Instantiate(*parent, true);
        copy->SetActive(false);
        copy->SetName(name);
        objList.push_back(copy);
    }
}

pf::Node* MonoPoolItem::Spawn(pf::Node* parent) {
    if (parent == nullptr) parent = &this->parent->GetScene()->Root();
    while (!objList.empty()) {
        pf::Node* copy = objList.front().Get();
        objList.pop_front();
        // A copy destroyed while idle leaves an empty weak reference; drop it and try the next.
        if (copy == nullptr) continue;
        copy->SetActive(true);
        copy->SetParent(parent, true);
        return copy;
    }
    std::unique_ptr<pf::Node> built = tpl->Build();
    // A new copy starts unrotated at the world origin, whereas a reused one keeps the place it
    // had.
    built->SetLocalPosition({0, 0, 0});
    built->SetLocalRotationZ(0);
    built->SetName(name);
    return parent->AddChild(std::move(built), true);
}

int MonoPoolItem::IdleCount() const {
    int n = 0;
    for (const auto& copy : objList) n += copy ? 1 : 0;
    return n;
}

void MonoPoolItem::DeSpawn(pf::Node* obj, float /*delay*/) {
    objList.push_back(obj);
    // Back under the storage node, where Spawn expects idle copies to wait.
    obj->SetParent(parent, true);
    obj->SetActive(false);
}

}  // namespace gg

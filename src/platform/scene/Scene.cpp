#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace pf {

Scene::Scene() : root_(std::make_unique<Node>("<scene>")) {
    root_->MarkAsSceneRoot(this);
    live_.reserve(256);
}

Scene::~Scene() {
    DestroyAll();
}

void Scene::DestroyAll() {
    while (root_->ChildCount() > 0)
        Node::DestroyImmediate(root_->GetChild(root_->ChildCount() - 1));
    pendingNodes_.clear();
    pendingComponents_.clear();
    graveyard_.clear();
}

Node* Scene::AddRoot(std::unique_ptr<Node> node, bool worldPositionStays) {
    return root_->AddChild(std::move(node), worldPositionStays);
}

Node* Scene::CreateNode(std::string name) {
    return root_->CreateChild(std::move(name));
}

static Node* FindActiveFirst(const Node& node, std::string_view name, bool activeOnly) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node* child = node.GetChild(i);
        if (child->Name() == name && (!activeOnly || child->ActiveInHierarchy())) return child;
        if (Node* found = FindActiveFirst(*child, name, activeOnly)) return found;
    }
    return nullptr;
}

Node* Scene::FindByName(std::string_view name) const {
    if (Node* active = FindActiveFirst(*root_, name, true)) return active;
    return FindActiveFirst(*root_, name, false);
}

void Scene::Clear() {
    for (int i = root_->ChildCount() - 1; i >= 0; --i) {
        Node* child = root_->GetChild(i);
        if (!child->DontDestroyOnLoad()) Node::DestroyImmediate(child);
    }
}

void Scene::Register(Component* component) {
    component->activeIndex_ = int(live_.size());
    live_.push_back(component);
}

void Scene::Unregister(Component* component) {
    if (component->activeIndex_ < 0) return;
    live_[component->activeIndex_] = nullptr;
    component->activeIndex_ = -1;
    hasHoles_ = true;
    if (traversalDepth_ == 0) Compact();
}

void Scene::Compact() {
    if (!hasHoles_) return;
    size_t out = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (live_[i] == nullptr) continue;
        live_[i]->activeIndex_ = int(out);
        live_[out++] = live_[i];
    }
    live_.resize(out);
    hasHoles_ = false;
}

template <typename Fn>
void Scene::ForEachLive(Fn&& fn) {
    ++traversalDepth_;
    // Components enabled during the pass join it (the size is re-read).
    for (size_t i = 0; i < live_.size(); ++i) {
        if (Component* c = live_[i]) fn(*c);
    }
    --traversalDepth_;
    if (traversalDepth_ == 0) Compact();
}

void Scene::RunFixedUpdate() {
    ForEachLive([](Component& c) {
        if (c.started_) c.FixedUpdate();
    });
}

void Scene::RunUpdate() {
    ForEachLive([](Component& c) {
        if (!c.started_) {
            c.started_ = true;
            c.Start();
            if (!c.live_) return;
        }
        c.Update();
    });
}

void Scene::BroadcastFocus(bool hasFocus) {
    ForEachLive([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Scene::BroadcastPause(bool paused) {
    ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::QueueDestroy(Node* node) {
    pendingNodes_.emplace_back(node);
}

void Scene::QueueDestroy(Component* component) {
    pendingComponents_.emplace_back(component);
}

void Scene::FlushDestroyed() {
    // Destroying may queue more (OnDestroy hooks); loop until quiet.
    while (!pendingNodes_.empty() || !pendingComponents_.empty()) {
        destroyComponentScratch_.swap(pendingComponents_);
        for (auto& weak : destroyComponentScratch_) {
            Component* c = weak.Get();
            if (c == nullptr) continue;
            Node* owner = c->GetNode();
            c->RunDestroy();
            auto& list = owner->components_;
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        destroyComponentScratch_.clear();
        destroyScratch_.swap(pendingNodes_);
        for (auto& weak : destroyScratch_) {
            if (Node* n = weak.Get()) Node::DestroyImmediate(n);
        }
        destroyScratch_.clear();
    }
    graveyard_.clear();
}

}  // namespace pf

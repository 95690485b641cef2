/*
 * Runs the per-frame life of components and the teardown of nodes under a hidden root. Register
 * gives a component a growing order number that serves as its key in every update list; RunUpdate
 * starts it on its first pass, and only then do fixed steps reach it. Queued destruction waits in
 * weak handles until FlushDestroyed, which drains both queues and then frees the buried nodes.
 */
#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/scene/Component.h"

namespace pf {

Scene::Scene() : root_(std::make_unique<Node>("<scene>")) {
    root_->MarkAsSceneRoot(this);
}

Scene::~Scene() {
    DestroyAll();
}

void Scene::DestroyAll() {
    // The count is read again each round, so top-level nodes added by destroy hooks go too.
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

// Pre-order search below the node, which is not tested itself. Inactive children are still
// descended into.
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
    // Backwards, so that removing a child does not shift the indices still to visit.
    for (int i = root_->ChildCount() - 1; i >= 0; --i) {
        Node* child = root_->GetChild(i);
        if (!child->DontDestroyOnLoad()) Node::DestroyImmediate(child);
    }
}

void Scene::Register(Component* component) {
    // A fresh, larger number each time keeps the lists sorted by order, which their binary search
    // relies on.
    const std::uint64_t order = nextLiveOrder_++;
    component->liveOrder_ = order;
    component->registered_ = true;
    live_.Append(order, component);
    // A component that has not started joins even if its class has no Update, because Start is
    // called from this list.
    if (!component->started_ || component->WantsUpdate()) updates_.Append(order, component);
    if (component->WantsFixedUpdate()) fixedUpdates_.Append(order, component);
}

void Scene::Unregister(Component* component) {
    if (!component->registered_) return;
    component->registered_ = false;
    const std::uint64_t order = component->liveOrder_;
    live_.Remove(order);
    updates_.Remove(order);
    // Its class fixes whether it joined the fixed-step list: most never did.
    if (component->WantsFixedUpdate()) fixedUpdates_.Remove(order);
}

// Components not started yet stay in the update list for their Start.
void Scene::ResumeUpdates(Component* component) {
    if (component->registered_ && component->started_) {
        // The original order number puts it back in its old place, not at the end.
        updates_.Insert(component->liveOrder_, component);
    }
}

void Scene::PauseUpdates(Component* component) {
    if (component->registered_ && component->started_) updates_.Remove(component->liveOrder_);
}

void Scene::RunFixedUpdate() {
    fixedUpdates_.ForEach([](Component& c) {
        if (c.started_) c.FixedUpdate();
    });
}

void Scene::RunUpdate() {
    updates_.ForEach([this](Component& c) {
        if (!c.started_) {
            // Set before Start runs, so that a pause or resume requested inside Start takes effect
            // and a nested pass cannot start it twice.
            c.started_ = true;
            c.Start();
            if (!c.live_) return;
            // Its class's Update has nothing to do: it was here for Start.
            if (!c.WantsUpdate()) {
                updates_.Remove(c.liveOrder_);
                return;
            }
        }
        c.Update();
    });
}

void Scene::BroadcastFocus(bool hasFocus) {
    live_.ForEach([hasFocus](Component& c) { c.OnApplicationFocus(hasFocus); });
}

void Scene::BroadcastPause(bool paused) {
    live_.ForEach([paused](Component& c) { c.OnApplicationPause(paused); });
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
        // Swapping leaves the queue empty for hooks to append to without disturbing the loop over
        // the scratch list.
        destroyComponentScratch_.swap(pendingComponents_);
        for (auto& weak : destroyComponentScratch_) {
            Component* c = weak.Get();
            // Already destroyed by other means since it was queued.
            if (c == nullptr) continue;
            Node* owner = c->GetNode();
            c->RunDestroy();
            // Both flags are read now because the erase below frees the component.
            const bool target = c->raycastTarget_;
            const bool group = c->canvasGroup_;
            auto& list = owner->components_;
            // The node's counters drop only if the component was still in its list, so they cannot
            // be lowered twice.
            if (std::erase_if(list, [c](auto& p) { return p.get() == c; }) > 0) {
                if (target) owner->AddOwnRaycastTargets(-1);
                if (group) --owner->canvasGroups_;
            }
        }
        destroyComponentScratch_.clear();
        destroyScratch_.swap(pendingNodes_);
        for (auto& weak : destroyScratch_) {
            if (Node* n = weak.Get()) Node::DestroyImmediate(n);
        }
        destroyScratch_.clear();
    }
    // Only after both queues are empty, so buried nodes keep their memory while hooks are still
    // running.
    graveyard_.clear();
}

}  // namespace pf

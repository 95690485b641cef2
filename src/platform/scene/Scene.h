// The scene: a hidden root whose children are the top-level nodes, the lists
// of live components that get per-frame calls, and the end-of-frame
// destruction queue. Traversals are safe against changes: components added
// during an update pass join it, removed ones are skipped.
//
// A pass calls only the components that have something to do in it: Update
// goes to those whose class has one (a class whose Update works only now and
// then asks for it, see Component::SetUpdating) and to those not started yet,
// FixedUpdate to those whose class has one. Each list keeps the order in which
// the components went live, so the calls come in the same order as a walk over
// all of them would make.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/Node.h"
#include "platform/scene/SceneServices.h"
#include "platform/scene/UpdateList.h"
#include "platform/scene/Weak.h"

namespace pf {

class Component;

class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() { return *root_; }
    Node* AddRoot(std::unique_ptr<Node> node, bool worldPositionStays = false);
    Node* CreateNode(std::string name);

    // First node with this name active in the hierarchy, else first of all.
    Node* FindByName(std::string_view name) const;
    // '/'-separated names from the top level.
    Node* FindByPath(std::string_view path) const { return root_->Find(path); }

    // A scene change: destroys every top-level node not marked to survive.
    void Clear();
    // Tears everything down, survivors included (the runtime is closing).
    void DestroyAll();

    // Frame steps, called by the runtime in loop order.
    void RunFixedUpdate();
    void RunUpdate();
    void FlushDestroyed();
    void BroadcastFocus(bool hasFocus);
    void BroadcastPause(bool paused);

    void QueueDestroy(Node* node);
    void QueueDestroy(Component* component);
    // Keeps a destroyed node's memory until the end of the frame.
    void Bury(std::unique_ptr<Node> node) { graveyard_.push_back(std::move(node)); }

    // Visible-change bookkeeping for the renderer's "skip identical frames".
    void MarkChanged() { changed_ = true; }
    bool ConsumeChanged() {
        bool c = changed_;
        changed_ = false;
        return c;
    }

    // The services of the runtime that runs this scene (set by that runtime).
    const SceneServices& Services() const { return services_; }
    void SetServices(const SceneServices& services) { services_ = services; }

  private:
    friend class Component;
    void Register(Component* component);
    void Unregister(Component* component);
    // A live component's class asks for Update calls again, or no longer.
    void ResumeUpdates(Component* component);
    void PauseUpdates(Component* component);

    std::unique_ptr<Node> root_;
    UpdateList live_;
    UpdateList updates_;
    UpdateList fixedUpdates_;
    std::uint64_t nextLiveOrder_ = 0;
    std::vector<std::unique_ptr<Node>> graveyard_;
    std::vector<Weak<Node>> pendingNodes_;
    std::vector<Weak<Component>> pendingComponents_;
    std::vector<Weak<Node>> destroyScratch_;
    std::vector<Weak<Component>> destroyComponentScratch_;
    bool changed_ = true;
    SceneServices services_;
};

}  // namespace pf

// A node of the scene tree: name, active flag, ordered children (a later
// sibling draws on top), components, and a transform (local position, scale
// and z-rotation, optional rect data).
//
// Ownership: a parent owns its children and its components through
// unique_ptr; every other pointer to a node is non-owning. Use Weak<Node> to
// keep a reference that may outlive the node.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec3.h"
#include "platform/scene/Object.h"
#include "platform/scene/RectTransform.h"

namespace pf {

class Component;
class Scene;

// The component as a T, or null; defined with Component.
template <typename T>
T* ComponentAs(Component* component);

class Node : public Object {
  public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    // --- hierarchy -------------------------------------------------------
    // The parent, or null for a top-level node of the scene or a detached node.
    Node* Parent() const;
    Node* RawParent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    bool IsSceneRoot() const { return isSceneRoot_; }

    // Appends a detached node as the last child; returns it.
    Node* AddChild(std::unique_ptr<Node> child, bool worldPositionStays = false);
    Node* CreateChild(std::string name);
    // Moves this node under `parent` (null: top level of its scene), as the last child.
    void SetParent(Node* parent, bool worldPositionStays = true);

    int ChildCount() const { return int(children_.size()); }
    Node* GetChild(int index) const {
        return index >= 0 && index < int(children_.size()) ? children_[size_t(index)].get()
                                                           : nullptr;
    }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // A direct child by name, or a '/'-separated path of names.
    Node* Find(std::string_view path) const;
    // The first descendant (depth first, pre-order) with this name.
    Node* FindDeep(std::string_view name) const;
    bool IsChildOf(const Node* ancestor) const;

    // --- activation ------------------------------------------------------
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- components ------------------------------------------------------
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        SetComponentType<T>(*raw);
        AttachComponent(std::move(component));
        return raw;
    }
    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = ComponentAs<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // --- transform -------------------------------------------------------
    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 scale) {
        localScale_ = scale;
        MarkChanged();
    }
    // Degrees, any value; EulerZ() reads it back normalised to [0, 360).
    float LocalRotationZ() const { return rotationZ_; }
    float EulerZ() const;
    void SetLocalRotationZ(float degrees) {
        rotationZ_ = degrees;
        MarkChanged();
    }

    Vec3 WorldPosition() const { return LocalToWorld({0, 0, 0}); }
    void SetWorldPosition(Vec3 position);
    // The product of this node's and all its parents' scales.
    Vec3 LossyScale() const;
    float WorldRotationZ() const;
    Vec3 LocalToWorld(Vec3 local) const;
    Vec3 WorldToLocal(Vec3 world) const;

    // The raycast targets (components the event system may hit, enabled or
    // not) on this node and all below it: a raycast skips a subtree that has
    // none. Kept as components come and go and subtrees move.
    int RaycastTargets() const { return raycastTargets_; }
    // Whether some of them lie below this node, not on it.
    bool ChildrenHoldRaycastTargets() const { return raycastTargets_ > ownRaycastTargets_; }
    // Those on this node itself.
    int OwnRaycastTargets() const { return ownRaycastTargets_; }
    // The canvas groups (the UI's CanvasGroup) on this node itself: the walks
    // up the parents that look for them pass the nodes without any at once.
    int CanvasGroups() const { return canvasGroups_; }

    // Rect data for UI nodes; null for plain nodes.
    RectTransform* Rect() const { return rect_.get(); }
    RectTransform& MakeRect();

    // --- lifetime --------------------------------------------------------
    // Survives Scene::Clear (a scene change).
    void SetDontDestroyOnLoad(bool keep) { dontDestroyOnLoad_ = keep; }
    bool DontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    // Destroyed at the end of the current frame (or now when not in a scene).
    static void Destroy(Node* node);
    // Destroyed now: detached, components notified, freed.
    static void DestroyImmediate(Node* node);
    bool IsDestroyPending() const { return destroyPending_; }
    // False once destroyed, even while the memory waits for the end of the frame.
    bool IsAlive() const { return *LifeSlot() != nullptr; }

    // Set whenever something visible may have changed; the renderer clears it.
    void MarkChanged() const;

    void MarkAsSceneRoot(Scene* scene);

  private:
    friend class Component;
    friend class Scene;

    void AttachComponent(std::unique_ptr<Component> component);
    template <typename T>
    static void SetComponentType(T& component);
    // Out of the parent's children; parent_ still names the old parent.
    std::unique_ptr<Node> TakeFromParent();
    // The parent changed: a rectangle's size and anchoring derive from it.
    void ParentRectChanged();
    // Sets local values so that the world ones come out as given.
    void RestoreWorld(Vec3 position, Vec3 scale, float rotation);
    void UpdateActiveInHierarchy(bool parentActive);
    void SetSceneRecursive(Scene* scene);
    void NotifyDestroy();
    bool ParentActiveInHierarchy() const;
    // Here and in every node above.
    void AddRaycastTargets(int delta);
    // A component of this node became a raycast target, or stopped being one.
    void AddOwnRaycastTargets(int delta);

    std::string name_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::unique_ptr<RectTransform> rect_;
    Vec3 localPosition_{0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    float rotationZ_ = 0;
    int raycastTargets_ = 0;
    int ownRaycastTargets_ = 0;
    int canvasGroups_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
    bool destroyPending_ = false;
    bool isSceneRoot_ = false;
};

template <typename T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <typename T>
void Node::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_) {
        if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
    }
    for (const auto& child : children_) child->GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace pf

/*
 * Keeps a tree of nodes in which a parent owns its children through children_ and each child
 * points back through parent_. Poses are stored relative to the parent, and world values are
 * computed on demand by walking up the chain. AddChild and SetParent settle pose, then scene, then
 * activity, because the change of activity runs component hooks that may look at the other two.
 * Destruction notifies the whole subtree before detaching it, and a node in a scene keeps its
 * memory for the rest of the frame.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/MathConstants.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace pf {
namespace {

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A scale of zero has no inverse; zero keeps infinities and NaN out of the poses.
float SafeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

// Hides the scene's root, so a top-level node reports no parent although parent_ is set.
Node* Node::Parent() const {
    return parent_ && !parent_->isSceneRoot_ ? parent_ : nullptr;
}

void Node::MarkAsSceneRoot(Scene* scene) {
    isSceneRoot_ = true;
    scene_ = scene;
    activeInHierarchy_ = true;
}

Node* Node::AddChild(std::unique_ptr<Node> child, bool worldPositionStays) {
    if (!child) return nullptr;
    Node* raw = child.get();
    // The world pose has to be read before parent_ changes, since it is computed through the
    // parents.
    Vec3 worldPos = worldPositionStays ? raw->WorldPosition() : Vec3{};
    Vec3 worldScale = worldPositionStays ? raw->LossyScale() : Vec3{};
    float worldRot = worldPositionStays ? raw->WorldRotationZ() : 0;
    raw->parent_ = this;
    AddRaycastTargets(raw->raycastTargets_);
    raw->ParentRectChanged();
    children_.push_back(std::move(child));
    if (worldPositionStays) raw->RestoreWorld(worldPos, worldScale, worldRot);
    // The scene comes before the activity: a node without one counts as inactive, and hooks reach
    // their services through it.
    raw->SetSceneRecursive(scene_);
    raw->UpdateActiveInHierarchy(activeInHierarchy_);
    MarkChanged();
    return raw;
}

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

// Needs a parent. It leaves parent_ pointing at the old one, so the caller must set it anew.
std::unique_ptr<Node> Node::TakeFromParent() {
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    if (it == siblings.end()) return nullptr;
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    parent_->AddRaycastTargets(-raycastTargets_);
    parent_->MarkChanged();
    return self;
}

// Solves for the local values that give the wanted world pose under the current parent. World
// scale 2 under a parent scale of 4 gives 0.5, and world rotation 30 under 90 gives -60.
void Node::RestoreWorld(Vec3 position, Vec3 scale, float rotation) {
    Vec3 ps = parent_->LossyScale();
    localScale_ = {SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y), SafeDiv(scale.z, ps.z)};
    rotationZ_ = rotation - parent_->WorldRotationZ();
    SetWorldPosition(position);
}

void Node::SetParent(Node* parent, bool worldPositionStays) {
    if (parent == nullptr) {
        if (scene_ == nullptr) return;
        parent = &scene_->Root();
    }
    // Moving a node under itself or its own descendant would close a loop, so nothing happens.
    // Naming the current parent again only moves the node to the end of its siblings.
    if (parent == parent_ || parent == this || parent->IsChildOf(this)) {
        if (parent == parent_) SetAsLastSibling();
        return;
    }
    if (parent_ == nullptr) {
        Log::Error("Node: SetParent on '" + name_ +
                   "', which has no owner; use AddChild to attach it");
        return;
    }
    Vec3 worldPos = WorldPosition();
    Vec3 worldScale = LossyScale();
    float worldRot = WorldRotationZ();
    // Must run while parent_ is still the old parent: it searches that node's children and takes
    // the raycast counts off that chain.
    std::unique_ptr<Node> self = TakeFromParent();
    parent_ = parent;
    parent->AddRaycastTargets(raycastTargets_);
    ParentRectChanged();
    parent->children_.push_back(std::move(self));
    if (worldPositionStays) RestoreWorld(worldPos, worldScale, worldRot);
    if (scene_ != parent->scene_) SetSceneRecursive(parent->scene_);
    UpdateActiveInHierarchy(parent->activeInHierarchy_);
    MarkChanged();
}

int Node::GetSiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    for (int i = 0; i < int(siblings.size()); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void Node::SetSiblingIndex(int index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    int from = GetSiblingIndex();
    int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from == to) return;
    std::unique_ptr<Node> self = std::move(siblings[from]);
    // After the erase, the clamped index is the final position. Moving A to 2 in A B C D leaves B
    // C D, and inserting at 2 gives B C A D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    MarkChanged();
}

void Node::SetAsLastSibling() {
    if (parent_ != nullptr) SetSiblingIndex(int(parent_->children_.size()) - 1);
}

// Takes the first child with a matching name at each step and doesn't go back to try a namesake.
// Empty parts are skipped, so "a//b" equals "a/b", and an empty path returns this node.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current != nullptr) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<Node*>(current);
}

// Searches depth first: a match deep under the first child wins over a direct second child of that
// name.
Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = parent_; n != nullptr; n = n->parent_) {
        if (n == ancestor) return true;
    }
    return false;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    UpdateActiveInHierarchy(ParentActiveInHierarchy());
    MarkChanged();
}

bool Node::ParentActiveInHierarchy() const {
    return parent_ != nullptr && parent_->activeInHierarchy_;
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool active = parentActive && activeSelf_ && scene_ != nullptr;
    // The children's state derives from this one, so when it stays the same the walk can stop
    // here.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Hooks may add or remove components; walk by index and re-check.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshEnabledState();
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_) child->SetSceneRecursive(scene);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->Bind(this);
    // A component may have declared itself a target or canvas group before it had a node, so the
    // counts catch up here.
    if (raw->raycastTarget_) AddOwnRaycastTargets(1);
    if (raw->canvasGroup_) ++canvasGroups_;
    components_.push_back(std::move(component));
    // May run Awake and OnEnable at once, which is why the node already owns the component by now.
    raw->RefreshEnabledState();
}

// With a rectangle, x and y come from its anchors and only z is still read from localPosition_.
Vec3 Node::LocalPosition() const {
    if (rect_) {
        Vec2 p = rect_->AnchoredPosition() + rect_->AnchorReference();
        return {p.x, p.y, localPosition_.z};
    }
    return localPosition_;
}

void Node::SetLocalPosition(Vec3 position) {
    if (rect_) {
        rect_->SetAnchoredPosition(position.XY() - rect_->AnchorReference());
    }
    localPosition_ = position;
    MarkChanged();
}

float Node::EulerZ() const {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below, while 450
    // becomes 90.
    float z = std::fmod(rotationZ_, 360.0f);
    return z < 0 ? z + 360.0f : z;
}

void Node::SetWorldPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

Vec3 Node::LossyScale() const {
    Vec3 s = localScale_;
    for (const Node* n = parent_; n != nullptr; n = n->parent_) s = s.Scale(n->localScale_);
    return s;
}

float Node::WorldRotationZ() const {
    float r = rotationZ_;
    for (const Node* n = parent_; n != nullptr; n = n->parent_) r += n->rotationZ_;
    return r;
}

// Scales, rotates, then moves, and repeats this for each parent. At (10, 0) with rotation 90,
// scale 2 and no parent, local (1, 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec3 Node::LocalToWorld(Vec3 local) const {
    Vec3 p = LocalPosition() + Rotate(local.Scale(localScale_), rotationZ_);
    return parent_ ? parent_->LocalToWorld(p) : p;
}

// Undoes LocalToWorld from the outermost parent inwards, taking each node's steps in reverse: move
// back, rotate back, divide by the scale.
Vec3 Node::WorldToLocal(Vec3 world) const {
    Vec3 q = parent_ ? parent_->WorldToLocal(world) : world;
    Vec3 d = Rotate(q - LocalPosition(), -rotationZ_);
    return {SafeDiv(d.x, localScale_.x), SafeDiv(d.y, localScale_.y), SafeDiv(d.z, localScale_.z)};
}

RectTransform& Node::MakeRect() {
    if (!rect_) {
        Vec3 local = localPosition_;
        rect_ = std::make_unique<RectTransform>(*this);
        // The children's rectangles now derive from this one.
        for (auto& child : children_) {
            if (child->rect_) child->rect_->MarkLayoutStale();
        }
        // Writes the old position through the new rectangle so that the node stays put: local x 10
        // with an anchor reference of 4 is stored as anchored x 6.
        SetLocalPosition(local);
    }
    return *rect_;
}

void Node::Destroy(Node* node) {
    if (node == nullptr || node->destroyPending_ || node->isSceneRoot_) return;
    if (node->scene_ != nullptr) {
        // Marks the node as queued, so that destroying it again before the scene gets to it has no
        // effect.
        node->destroyPending_ = true;
        node->scene_->QueueDestroy(node);
    } else {
        DestroyImmediate(node);
    }
}

void Node::DestroyImmediate(Node* node) {
    if (node == nullptr || node->isSceneRoot_) return;
    if (node->parent_ == nullptr) {
        Log::Error("Node: DestroyImmediate on '" + node->name_ +
                   "', which is detached and owned by its caller");
        return;
    }
    node->NotifyDestroy();
    // A destroy hook may already have taken the node out.
    if (node->parent_ == nullptr) return;
    std::unique_ptr<Node> doomed = node->TakeFromParent();
    if (!doomed) return;
    doomed->parent_ = nullptr;
    // The caller may be a hook of this very node still on the stack: keep the
    // memory until the end of the frame.
    if (Scene* scene = doomed->scene_) scene->Bury(std::move(doomed));
}

void Node::NotifyDestroy() {
    // The pending flag alone doesn't mean the hooks ran, since Destroy sets it when queueing; only
    // a dead node has been through here.
    if (destroyPending_ && !IsAlive()) return;
    destroyPending_ = true;
    // Cleared before the hooks, so they see the node as inactive and a refresh they cause cannot
    // enable a component again.
    activeInHierarchy_ = false;
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->RunDestroy();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->NotifyDestroy();
    MarkDead();
}

void Node::AddOwnRaycastTargets(int delta) {
    ownRaycastTargets_ += delta;
    AddRaycastTargets(delta);
}

// Each node's count covers its whole subtree, so a change goes to this node and every ancestor.
// Moving a subtree with 3 targets takes 3 off the old chain and adds 3 to the new one.
void Node::AddRaycastTargets(int delta) {
    if (delta == 0) return;
    for (Node* n = this; n != nullptr; n = n->parent_) n->raycastTargets_ += delta;
}

void Node::ParentRectChanged() {
    if (rect_) rect_->MarkLayoutStale();
}

void Node::MarkChanged() const {
    if (scene_ != nullptr) scene_->MarkChanged();
}

}  // namespace pf

// Base of all behaviour attached to a node, with the usual lifecycle hooks:
//   Awake     once, when its node is first active in a scene
//   OnEnable  each time it becomes enabled and active in the hierarchy
//   Start     once, before its first Update
//   Update / FixedUpdate  every frame / every fixed step while enabled
//   OnDisable each time it stops being enabled and active
//   OnDestroy once, before it is freed (only if it was awoken)
// Delayed actions and routines posted through a component belong to it and
// end with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/scene/ComponentType.h"
#include "platform/scene/Node.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneServices.h"
#include "platform/time/Wait.h"

namespace pf {

class Component : public Object {
  public:
    Component() = default;
    ~Component() override;

    Node* GetNode() const { return node_; }
    Node& node() const { return *node_; }
    const std::string& Name() const { return node_->Name(); }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

    template <typename T>
    T* GetComponent() const {
        return node_->GetComponent<T>();
    }

    // --- the services of the scene this component's node is in ------------
    // All null while the node is in no scene that a runtime runs (a template
    // being built); the hooks run only in such a scene.
    const SceneServices& Services() const;
    Clock& GetClock() const;
    Scheduler& GetScheduler() const;
    TweenManager& Tweens() const;
    Screen& GetScreen() const;
    Input& GetInput() const;
    EventSystem& GetEvents() const;
    KeyValueStore& GetStore() const;
    AudioMixer& GetMixer() const;

    // --- delayed work (all owned by this component) ------------------------
    // Runs `run` once after `seconds` of game time, at the earliest next frame.
    // Stops when the node is deactivated, like a routine.
    void Post(float seconds, std::function<void()> run);
    // The same on unscaled time.
    void PostUnscaled(float seconds, std::function<void()> run);
    // Runs `run` in the next frame, after the updates.
    void PostNextFrame(std::function<void()> run);
    // A routine: `step` runs now-ish (next scheduler pass) and then after
    // each wait it returns, until it returns Wait::Done().
    void StartRoutine(std::function<Wait()> step);
    // Invoke-by-name: `run` after `seconds` (negative counts as 0), game time.
    // Survives deactivation; cancelled by name or when the component dies.
    void Invoke(const std::string& name, float seconds, std::function<void()> run);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;

    // --- lifecycle hooks ---------------------------------------------------
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

  protected:
    // For a class whose Update has work only now and then: it declares
    // `using UpdatesOnDemand = TheClass;` and says here when it has. The
    // scene calls its Update only then (and once after Start, as any).
    void SetUpdating(bool updating);
    // Whether the event system may hit this component (a graphic says so);
    // its node counts them, so that a raycast skips subtrees without any.
    bool CountsAsRaycastTarget() const { return raycastTarget_; }
    void CountAsRaycastTarget(bool target);
    // A canvas group says so in its constructor; its node counts them.
    void CountAsCanvasGroup() { canvasGroup_ = true; }

  private:
    friend class Node;
    friend class Scene;

    template <typename T>
    friend T* ComponentAs(Component* component);

    void Bind(Node* node) { node_ = node; }
    // Brings hooks in line with "enabled and active in the hierarchy".
    void RefreshEnabledState();
    void RunAwake();
    void RunDestroy();
    bool WantsUpdate() const;
    bool WantsFixedUpdate() const {
        return componentType_ == nullptr || componentType_->fixedUpdates;
    }

    Node* node_ = nullptr;
    // The concrete class, set by Node::AddComponent; null for a component
    // attached otherwise, which is then looked up by dynamic_cast.
    ComponentType* componentType_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool destroyed_ = false;
    bool updating_ = false;    // see SetUpdating
    bool registered_ = false;  // in the scene's lists, at liveOrder_
    bool raycastTarget_ = false;
    bool canvasGroup_ = false;
    std::uint64_t liveOrder_ = 0;
};

template <typename T>
T* ComponentAs(Component* component) {
    using Asked = std::remove_const_t<T>;
    if constexpr (std::is_same_v<Asked, Component>) {
        return component;
    } else {
        ComponentType* type = component->componentType_;
        if (type == nullptr) return dynamic_cast<T*>(component);
        const int query = ComponentType::QueryIndex<Asked>();
        ComponentType::Answer known = type->Known(query);
        if (known == ComponentType::Answer::No) return nullptr;
        if (known == ComponentType::Answer::Yes) {
            if constexpr (std::is_base_of_v<Component, Asked>) {
                return static_cast<T*>(component);
            } else {
                // An interface beside Component: where the cast found it.
                auto* bytes = reinterpret_cast<std::byte*>(component) + type->Offset(query);
                return reinterpret_cast<T*>(bytes);
            }
        }
        T* cast = dynamic_cast<T*>(component);
        std::ptrdiff_t offset = 0;
        if (cast != nullptr) {
            offset = reinterpret_cast<const std::byte*>(cast) -
                     reinterpret_cast<const std::byte*>(component);
        }
        type->Learn(query, cast != nullptr, offset);
        return cast;
    }
}

namespace component_hooks {

template <typename Method>
struct ClassOf;
template <typename C>
struct ClassOf<void (C::*)()> {
    using type = C;
};

// Whether T keeps the empty hook of Component. A hook T hides (private)
// counts as one of its own.
template <typename T>
constexpr bool KeepsEmptyUpdate() {
    if constexpr (requires { &T::Update; }) {
        return std::is_same_v<typename ClassOf<decltype(&T::Update)>::type, Component>;
    } else {
        return false;
    }
}
template <typename T>
constexpr bool KeepsEmptyFixedUpdate() {
    if constexpr (requires { &T::FixedUpdate; }) {
        return std::is_same_v<typename ClassOf<decltype(&T::FixedUpdate)>::type, Component>;
    } else {
        return false;
    }
}
// True when T's Update is the one of a class that asks for its calls.
template <typename T>
constexpr bool UpdatesOnDemand() {
    if constexpr (requires {
                      typename T::UpdatesOnDemand;
                      &T::Update;
                  }) {
        return std::is_same_v<typename ClassOf<decltype(&T::Update)>::type,
                              typename T::UpdatesOnDemand>;
    } else {
        return false;
    }
}

}  // namespace component_hooks

template <typename T>
void Node::SetComponentType(T& component) {
    ComponentType& type = ComponentType::Of<T>();
    type.updates = !component_hooks::KeepsEmptyUpdate<T>();
    type.fixedUpdates = !component_hooks::KeepsEmptyFixedUpdate<T>();
    type.updatesOnDemand = component_hooks::UpdatesOnDemand<T>();
    static_cast<Component&>(component).componentType_ = &type;
}

}  // namespace pf

// Base of the managers that keep one live instance per class, reached as
// MonoSingleton<T>::Ins() (none until one is created, none again once it is
// destroyed).
//
// The creation step is Awake. A subclass that overrides it calls
// MonoSingleton<T>::Awake() first and returns at once if IsThisDestroy().
//
// Scene settings such as isNotDestroyOnLoad must be made before the node
// joins an active scene (build it detached or inactive), because Awake runs
// as soon as the node is active.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace gg {

template <typename T>
class MonoSingleton : public pf::Component {
  public:
    static T* Ins() { return ins_.Get(); }

    bool IsThisDestroy() const { return isThisDestroy; }

    // Scene setting: this instance survives scene changes, and a later
    // instance of the class is a duplicate that removes its own node.
    bool isNotDestroyOnLoad = false;

  protected:
    MonoSingleton() = default;

    void Awake() override {
        if (!isNotDestroyOnLoad) {
            ins_ = static_cast<T*>(this);
            return;
        }
        if (ins_) {
            isThisDestroy = true;
            DestroyOwnNode();
            return;
        }
        ins_ = static_cast<T*>(this);
        GetNode()->SetDontDestroyOnLoad(true);
    }

    bool isThisDestroy = false;

  private:
    // Destroyed at once: it leaves the tree and its components are told now;
    // the runtime keeps the memory until the end of the frame.
    void DestroyOwnNode() { pf::Node::DestroyImmediate(GetNode()); }

    static inline pf::Weak<T> ins_;
};

}  // namespace gg

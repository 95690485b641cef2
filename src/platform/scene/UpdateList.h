// The components one scene pass calls (Update, FixedUpdate, the broadcasts),
// in the order they became live. A component leaves its slot empty when it
// goes; the slots close up only between passes, so a pass in progress never
// skips or repeats one. A pass also reaches the components that join it
// while it runs: appended ones, and ones put back after the slot it is at.
// Main thread only, like the scene.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pf {

class Component;

class UpdateList {
  public:
    // `order` grows with every call: the component went live last.
    void Append(std::uint64_t order, Component* component);
    // Back at its place among the others (a component that asks for its
    // calls again); nothing when it is there already.
    void Insert(std::uint64_t order, Component* component);
    // Nothing when it is not in the list.
    void Remove(std::uint64_t order);
    bool Contains(std::uint64_t order) const;

    // Calls `visit(Component&)` for every component in order, re-reading the
    // list after each call.
    template <typename Visit>
    void ForEach(Visit&& visit) {
        size_t cursor = 0;
        cursors_.push_back(&cursor);
        for (; cursor < slots_.size(); ++cursor) {
            if (Component* c = slots_[cursor].component) visit(*c);
        }
        cursors_.pop_back();
        if (cursors_.empty() && holes_ > 0) Compact();
    }

  private:
    struct Slot {
        std::uint64_t order;
        Component* component;  // null: left
    };
    std::vector<Slot>::iterator Find(std::uint64_t order);
    void Compact();

    std::vector<Slot> slots_;
    // The positions of the passes in progress (a pass may run another).
    std::vector<size_t*> cursors_;
    size_t holes_ = 0;
};

}  // namespace pf

// A list of listeners invoked in the order they were added (a button's click,
// a toggle's value change). Listeners may add or remove listeners, or destroy
// the event's owner, while it is being invoked: Invoke works on a copy, and
// changes take effect at the next invocation.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/Object.h"
#include "platform/scene/Weak.h"

namespace pf {

template <typename... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    int AddListener(Listener listener) { return AddListener(nullptr, std::move(listener)); }
    // The listener is skipped (and dropped) once `owner` has been destroyed.
    int AddListener(Object* owner, Listener listener) {
        if (!listener) return 0;
        entries_.push_back({++lastId_, Weak<Object>(owner), owner != nullptr, std::move(listener)});
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }

    void Invoke(Args... args) {
        std::erase_if(entries_, [](const Entry& e) { return e.owned && !e.owner; });
        if (entries_.empty()) return;
        std::vector<Entry> snapshot = entries_;
        for (const Entry& e : snapshot) {
            if (e.owned && !e.owner) continue;
            e.listener(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Weak<Object> owner;
        bool owned;
        Listener listener;
    };
    std::vector<Entry> entries_;
    int lastId_ = 0;
};

}  // namespace pf

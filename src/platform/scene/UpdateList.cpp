#include "platform/scene/UpdateList.h"

#include <algorithm>

namespace pf {

void UpdateList::Append(std::uint64_t order, Component* component) {
    slots_.push_back({order, component});
}

std::vector<UpdateList::Slot>::iterator UpdateList::Find(std::uint64_t order) {
    return std::lower_bound(slots_.begin(), slots_.end(), order,
                            [](const Slot& slot, std::uint64_t o) { return slot.order < o; });
}

bool UpdateList::Contains(std::uint64_t order) const {
    auto it = std::lower_bound(slots_.begin(), slots_.end(), order,
                               [](const Slot& slot, std::uint64_t o) { return slot.order < o; });
    return it != slots_.end() && it->order == order && it->component != nullptr;
}

void UpdateList::Insert(std::uint64_t order, Component* component) {
    auto it = Find(order);
    if (it != slots_.end() && it->order == order) {
        if (it->component == nullptr) {
            it->component = component;
            --holes_;
        }
        return;
    }
    size_t at = size_t(it - slots_.begin());
    slots_.insert(it, {order, component});
    // A pass at or past this place has already called everything before it.
    for (size_t* cursor : cursors_) {
        if (at <= *cursor) ++*cursor;
    }
}

void UpdateList::Remove(std::uint64_t order) {
    auto it = Find(order);
    if (it == slots_.end() || it->order != order || it->component == nullptr) return;
    it->component = nullptr;
    ++holes_;
    // Outside a pass, close up once half the slots are empty: a component
    // switched off and on every frame then costs no walk over the list.
    if (cursors_.empty() && holes_ * 2 > slots_.size()) Compact();
}

void UpdateList::Compact() {
    std::erase_if(slots_, [](const Slot& slot) { return slot.component == nullptr; });
    holes_ = 0;
}

}  // namespace pf

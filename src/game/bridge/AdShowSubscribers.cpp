/*
 * Calls subscribers in order while letting them change the list. Invoke notes the ids first and
 * looks each one up again just before its turn, because a handler that adds or removes entries can
 * move the others in the vector.
 */
#include "game/bridge/AdShowSubscribers.h"

#include <exception>

#include "platform/core/Log.h"

namespace gg::Veltra {

void AdShowSubscribers::AddEntry(const void* owner, std::string method, Handler handler) {
    if (!handler) return;
    entries_.push_back({nextId_++, owner, std::move(method), std::move(handler)});
}

void AdShowSubscribers::RemoveEntry(const void* owner, const std::string& method) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        if (it->owner == owner && it->method == method) {
            // A reverse iterator's base lies one past its element: for a match at index 1,
            // it.base() is index 2 and next(it).base() is index 1.
            entries_.erase(std::next(it).base());
            return;
        }
    }
}

const AdShowSubscribers::Entry* AdShowSubscribers::FindLive(long id) const {
    for (const Entry& e : entries_) {
        if (e.id == id) return &e;
    }
    return nullptr;
}

void AdShowSubscribers::Invoke(const std::string& scene, int width, int height) const {
    // A handler added during this call is not in the list and first runs at the next Invoke.
    std::vector<long> ids;
    ids.reserve(entries_.size());
    for (const Entry& e : entries_) ids.push_back(e.id);
    for (long id : ids) {
        const Entry* entry = FindLive(id);
        if (entry == nullptr) continue;
        // A copy: the handler may unsubscribe itself while it runs.
        Handler handler = entry->handler;
        try {
            handler(scene, width, height);
        } catch (const std::exception& e) {
            pf::Log::Error("VeltraBridge: a " + name_ + " subscriber failed: " + e.what());
        } catch (...) {
            pf::Log::Error("VeltraBridge: a " + name_ +
                           " subscriber failed with a non-standard error");
        }
    }
}

}  // namespace gg::Veltra

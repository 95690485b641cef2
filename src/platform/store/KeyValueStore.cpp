/*
 * Holds what stores share: telling types apart by typed reads, and calling the listeners.
 */
#include "platform/store/KeyValueStore.h"

#include <climits>

namespace pf {

// Out of line so the vtable has one home.
KeyValueStore::~KeyValueStore() = default;

std::optional<KeyValueStore::Type> KeyValueStore::TypeOf(std::string_view key) const {
    if (!HasKey(key)) return std::nullopt;
    // A stored integer comes back from both reads; any other type gives the two defaults, which
    // differ.
    if (GetInt(key, INT_MIN) == GetInt(key, INT_MAX)) return Type::Int;
    if (GetFloat(key, -1.0f) == GetFloat(key, 1.0f)) return Type::Float;
    return Type::String;
}

void KeyValueStore::ReportProblem(SaveProblem problem) {
    if (problem == problem_) return;
    // Set before the call, so the listener sees the new Problem().
    problem_ = problem;
    if (problemListener_) problemListener_(problem);
}

void KeyValueStore::ReportCommitted() const {
    if (commitListener_) commitListener_();
}

}  // namespace pf

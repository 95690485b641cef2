#include "platform/store/KeyValueStore.h"

namespace pf {

// Out of line so the vtable has one home.
KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::ReportProblem(SaveProblem problem) {
    if (problem == problem_) return;
    problem_ = problem;
    if (problemListener_) problemListener_(problem);
}

void KeyValueStore::ReportCommitted() const {
    if (commitListener_) commitListener_();
}

}  // namespace pf

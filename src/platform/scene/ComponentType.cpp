/*
 * Stores each learned answer at its query index, growing both vectors together; skipped indexes
 * stay Unknown until they are learned themselves.
 */
#include "platform/scene/ComponentType.h"

namespace pf {

void ComponentType::Learn(int query, bool yes, std::ptrdiff_t offset) {
    if (query < 0) return;
    if (size_t(query) >= answers_.size()) {
        answers_.resize(size_t(query) + 1, Answer::Unknown);
        offsets_.resize(size_t(query) + 1, 0);
    }
    answers_[size_t(query)] = yes ? Answer::Yes : Answer::No;
    offsets_[size_t(query)] = offset;
}

}  // namespace pf

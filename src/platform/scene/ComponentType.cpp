#include "platform/scene/ComponentType.h"

namespace pf {

void ComponentType::Learn(int query, bool yes) {
    if (query < 0) return;
    if (size_t(query) >= answers_.size()) answers_.resize(size_t(query) + 1, Answer::Unknown);
    answers_[size_t(query)] = yes ? Answer::Yes : Answer::No;
}

}  // namespace pf

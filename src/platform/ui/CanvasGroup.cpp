/*
 * Combines group settings by walking from a node up through its ancestors, multiplying alphas or
 * stopping at the first group that denies interaction. A shared count of non-interactable groups
 * lets callers skip the second walk while it is zero.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace pf {
namespace {

const CanvasGroup* EnabledGroup(const Node& node) {
    if (node.CanvasGroups() == 0) return nullptr;
    for (const auto& c : node.Components()) {
        auto* group = ComponentAs<const CanvasGroup>(c.get());
        if (group && group->Enabled()) return group;
    }
    return nullptr;
}

}  // namespace

int CanvasGroup::denyingGroups_ = 0;

void CanvasGroup::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    // The early return above keeps this balanced: setting false twice counts once. Disabled groups
    // are counted too, so a nonzero count only means the ancestors must be checked.
    denyingGroups_ += interactable ? -1 : 1;
}

void CanvasGroup::SetAlpha(float alpha) {
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (alpha == alpha_) return;
    alpha_ = alpha;
    if (GetNode()) GetNode()->MarkChanged();
}

float CanvasGroup::InheritedAlpha(const Node& node) {
    float alpha = 1;
    for (const Node* n = &node; n != nullptr; n = n->RawParent()) {
        if (const CanvasGroup* group = EnabledGroup(*n)) alpha *= group->alpha_;
    }
    return alpha;
}

bool CanvasGroup::NoneAboveDenies(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->RawParent()) {
        const CanvasGroup* group = EnabledGroup(*n);
        if (group && !group->interactable_) return false;
    }
    return true;
}

}  // namespace pf

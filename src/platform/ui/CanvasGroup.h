// Group settings for a subtree: its alpha multiplies the alpha of every
// graphic below (groups multiply down the tree), not interactable disables
// every selectable below, `blocksRaycasts` false makes the whole subtree
// invisible to the event system. A disabled group has no effect.
#pragma once

#include "platform/scene/Component.h"

namespace pf {

class CanvasGroup : public Component {
  public:
    CanvasGroup() { CountAsCanvasGroup(); }
    ~CanvasGroup() override { SetInteractable(true); }

    float GetAlpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups on `node` and above.
    static float InheritedAlpha(const Node& node);
    // False when an enabled group on `node` or above is not interactable.
    static bool AllowsInteraction(const Node& node) {
        return denyingGroups_ == 0 || NoneAboveDenies(node);
    }
    // Whether any group alive, in any scene, is not interactable.
    static bool AnyDenies() { return denyingGroups_ != 0; }

  private:
    static bool NoneAboveDenies(const Node& node);

    float alpha_ = 1;
    bool interactable_ = true;
    // Groups alive that are not interactable, in any scene. While there is
    // none, every selectable's frame check answers without walking its
    // ancestors.
    static int denyingGroups_;
};

}  // namespace pf

// Group settings for a subtree: its alpha multiplies the alpha of every
// graphic below (groups multiply down the tree), `interactable` false
// disables every selectable below, `blocksRaycasts` false makes the whole
// subtree invisible to the event system. A disabled group has no effect.
#pragma once

#include "platform/scene/Component.h"

namespace pf {

class CanvasGroup : public Component {
  public:
    CanvasGroup() { CountAsCanvasGroup(); }

    float GetAlpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);

    bool interactable = true;
    bool blocksRaycasts = true;

    // The product of the alphas of the enabled groups on `node` and above.
    static float InheritedAlpha(const Node& node);
    // False when an enabled group on `node` or above is not interactable.
    static bool AllowsInteraction(const Node& node);

  private:
    float alpha_ = 1;
};

}  // namespace pf

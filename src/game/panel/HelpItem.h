// The on-screen guide of one tutorial step: a dimming overlay and a hand
// that slides from the dealt piece to the one spot where it clears lines.
// One per step is placed in the scene, inactive until its step starts.
#pragma once

#include "platform/scene/Component.h"

namespace pf {
class Image;
}

namespace gg {

class HelpItem : public pf::Component {
  public:
    // Scene settings: where the hand starts (over the dealt piece) and where
    // it goes (over the target spot), and the overlay shown while active.
    pf::Node* startNode = nullptr;
    pf::Node* targetNode = nullptr;
    pf::Image* gray = nullptr;

    // Shows the item and the hand and loops the hand from start to target
    // and back; the loop is tagged with the hand.
    void launch(pf::Node* hand);
    void OnHelpSuccess();

    void OnEnable() override;
    void OnDisable() override;

  private:
    void ShowGray(bool show);
};

}  // namespace gg

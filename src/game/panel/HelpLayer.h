// The tutorial layer over the board: runs the three scripted steps of a
// first start. While its node is active the game is in tutorial mode.
//
// The number of completed steps is stored after each accepted drop, so an
// interrupted tutorial resumes at its step and a finished one never shows.
#pragma once

#include <vector>

#include "game/core/GridIndex.h"
#include "platform/scene/Component.h"

namespace gg {

class GamePlayer;
class HelpItem;
class VantorAct;

class HelpLayer : public pf::Component {
  public:
    // Scene settings: the hand pointer and one guide per step, in step
    // order. A missing guide only loses that step's hand and overlay.
    pf::Node* hand = nullptr;
    std::vector<HelpItem*> helpItems;

    // Called by the activity's creation, before the score panel's: the
    // layer is active exactly while steps remain.
    void OnCreate(VantorAct* ctx);
    // Starts the current step, or ends the tutorial after the last one.
    void tip();
    // The activity's drop in tutorial mode: `pos` is the cell under the
    // piece's anchor where it fits, none otherwise. True accepts the drop.
    bool onDragEnd(OptGridIndex pos);
    void OnHelpEnd();

    int helpIdx() const { return _helpIdx; }

  private:
    void HideGuides();
    void HideHand();
    void PostNextTip();

    int _helpIdx = 0;
    VantorAct* ctx = nullptr;
    GamePlayer* player = nullptr;
};

}  // namespace gg

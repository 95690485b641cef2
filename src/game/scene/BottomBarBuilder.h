// The bottom bar as scene data: "tranBottom", standing on the banner area
// and stretched across the screen, with a CanvasGroup for its slide, the
// QuestMgr and these children:
//
//   "OnBtnWheel", "OnBtnQuest"  round buttons, each with its red dot
//                               ("redTipWheel", "redTipQuest")
//   "CoinMgr"                   the coin counter (icon and "label")
//   "AwardMgr"                  the award bar: "bar" (filled), the marker
//                               "icon" riding along its 504 units, "label"
//   "btnHammer", "btnRefresh"   the power-ups, above the bar at the tray's sides
//
// The power-ups are PropButtonBuilder's; the wheel and quest buttons call
// the score panel. The caller wires the power-ups into the panel.
#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class PuzzleProp;
class PuzzleTable;

class BottomBarBuilder {
  public:
    struct Parts {
        pf::Node* bar = nullptr;
        PuzzleProp* hammer = nullptr;
        PuzzleProp* refresh = nullptr;
    };

    static Parts Build(pf::Node& content, pf::SpriteRegistry& sprites, PuzzleTable& table);

  private:
    static pf::Node* BuildBar(pf::Node& content);
    static void BuildRoundButtons(pf::Node& bar, pf::SpriteRegistry& sprites, PuzzleTable& table);
    static void BuildCoins(pf::Node& bar, pf::SpriteRegistry& sprites);
    static void BuildAwardBar(pf::Node& bar, pf::SpriteRegistry& sprites);
};

}  // namespace gg

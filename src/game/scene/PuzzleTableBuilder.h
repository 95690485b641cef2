// The score panel as scene data, at the 720 x 1280 reference: the node
// "PuzzleTable" (stretched over its parent, takes no touches itself) with
// its PuzzleTable and two children, wired into the component:
//
//   "tranTop"        the top bar, anchored to the top edge, 720 x 160, with
//                    a CanvasGroup for its slide: "OnBtnPause", "btnSound"
//                    (a ToggleImage), "best" (icon and "lblBest"),
//                    "lblScore" and "OnBtnReset"
//   "scoreTipLayer"  the score effects, over everything, no touches:
//                    "scoreTipScore" (the bonus), "scoreTipText0" to
//                    "scoreTipText2" (the praise images) and "scoreFly"
//                    (the move's points), all transparent at rest
//
// Put the node after the board and the tray so the effects draw on top. The
// caller builds and wires what lies elsewhere: btnHammer, btnRefresh and
// the flying icons (PropButtonBuilder), the wheel and quest buttons (bound
// to OnBtnWheel and OnBtnQuest), and the activity's tranTop (this bar).
// Sprites are looked up while building; a missing one is logged once by the
// registry and drawn as a plain rectangle.
#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class PuzzleTable;

class PuzzleTableBuilder {
  public:
    static constexpr float kBarHeight = 160;
    static constexpr float kButtonSize = 80;

    static std::unique_ptr<pf::Node> Build(pf::SpriteRegistry& sprites);

  private:
    static pf::Node* BuildTopBar(pf::Node& root, pf::SpriteRegistry& sprites, PuzzleTable& table);
    static void BuildScores(pf::Node& bar, pf::SpriteRegistry& sprites, PuzzleTable& table);
    static pf::Node* BuildScoreTips(pf::Node& root, pf::SpriteRegistry& sprites,
                                    PuzzleTable& table);
};

}  // namespace gg

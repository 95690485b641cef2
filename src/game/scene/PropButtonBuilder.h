// The power-up buttons of the score panel as scene data, at the 720 x 1280
// reference: the button itself ("btnHammer" or "btnRefresh"), the hammer's
// smash effect ("animBomb") and the icons that fly into a button when a
// power-up is won ("icoMoveHammer", "icoMoveRefresh").
//
// Button, 136 x 136, children by index as PuzzleProp reads them: 0 "badge"
// (get more, hidden), 1 "count" (the pill holding the label `num`), 2
// "icon" (its first child "bombMark" is where the smash shows), and on the
// hammer 3 "clearTip" (the 216 x 216 target frame, hidden: three cells
// each way). The hammer also carries its attention pulse (an Animator).
// Clicks go to PuzzleProp::OnBtnProp.
//
// The smash effect and the flying icons must not be children of the
// button: place them above the board and wire `animBomb` to the hammer.
// Sprites are looked up while building; a missing one is logged once by
// the registry and drawn as a plain rectangle.
#pragma once

#include <memory>

#include "platform/scene/Node.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class PropButtonBuilder {
  public:
    static constexpr float kButtonSize = 136;
    static constexpr float kTargetSize = 216;

    static std::unique_ptr<pf::Node> Build(pf::SpriteRegistry& sprites, bool isHammer);
    // Hidden; shown for a moment where a strike landed.
    static std::unique_ptr<pf::Node> BuildSmash(pf::SpriteRegistry& sprites);
    // Hidden; the score panel flies it from where it is placed to its button.
    static std::unique_ptr<pf::Node> BuildMoveIcon(pf::SpriteRegistry& sprites, bool isHammer);

  private:
    static void AddAttention(pf::Node& button);
};

}  // namespace gg

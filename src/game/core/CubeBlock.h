// One square cell, on the board and inside a piece. Board cells move between
// empty (icon inactive), filled (icon of the cell's colour, alpha 1) and
// preview (icon of the dragged piece's colour, alpha 0.5, listed in the
// board's tmpBlocks); the line highlight and the cover lie on top and never
// change occupancy. Piece cells show their gem on the root's own image and
// never switch icon or anim.
#pragma once

#include <string>

#include "game/core/GridIndex.h"
#include "platform/scene/Component.h"

namespace pf {
class Image;
}

namespace gg {

class FrameImage;
class GamePlayer;

class CubeBlock : public pf::Component {
  public:
    // Template settings: the gem, the clearing animation and the dark cover.
    pf::Image* icon = nullptr;
    FrameImage* anim = nullptr;
    pf::Image* cover = nullptr;
    // The owning board; board cells only.
    GamePlayer* info = nullptr;
    // Where the owning board keeps this cell; set by the board.
    GridIndex gridIndex;
    // The colour key last written by SetInset.
    std::string color;

    CubeBlock* Init(GamePlayer* info);
    // Filled with isInset, a preview (joining info->tmpBlocks) without.
    void SetInset(const std::string& color, bool isInset);
    // Empties the cell and plays its clearing animation once.
    void ClearBlock();
    // Shows the line highlight; alpha and active flag are left alone.
    void SetInsertTmp(const std::string& color);
    void RestoreInsertTmp();
    // Visible, empty and uncovered.
    void ResetPlay();

    bool HasBlock() const;
    bool IsEmpty() const { return !HasBlock(); }
    void ClearInsetTmp();

  private:
    // The icon's active flag is the cell's occupancy: the board hears of
    // every change, so its occupancy bits never go stale.
    void SetIconActive(bool active);
};

}  // namespace gg

// The tutorial layer as scene data, at the 720 x 1280 reference: the node
// "helpLayer" (stretched over its parent) with its HelpLayer, one guide per
// step ("HelpItem0" .. "HelpItem2", each with its "gray" overlay over the
// board, an invisible "startNode" over the tray's middle slot and a
// "targetNode" frame over the step's target cells) and, on top, the "hand".
//
// The target frames are placed from the steps' own data (target cell and
// piece shape), so they follow the tables; the caller says where the board
// and the tray sit in the layer's parent. Nothing in the layer takes
// touches: drops go through to the tray piece. Sprites are looked up while
// building; a missing one is logged once by the registry.
#pragma once

#include <memory>

#include "platform/core/Vec2.h"
#include "platform/scene/Node.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class HelpLayerBuilder {
  public:
    struct Layout {
        // Centre of the board (cell (4, 4)), in canvas units from the
        // centre of the layer's parent.
        pf::Vec2 boardCenter{0, 120};
        // Cell pitch: 73 plus the activity's ItemDeltaWH.
        float stride = 73;
        // Centre of the tray's middle slot, where the step's piece is dealt.
        pf::Vec2 traySlot{0, -420};
    };

    static std::unique_ptr<pf::Node> Build(pf::SpriteRegistry& sprites, const Layout& layout);
    // Where the hand goes in step `step`: the centre of the cells its piece
    // covers when dropped on the target.
    static pf::Vec2 TargetCenter(int step, const Layout& layout);
};

}  // namespace gg

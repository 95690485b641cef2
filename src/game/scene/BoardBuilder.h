// The play field as scene data: the board frame "tableFrame" holding the
// board layer "tableLayer" (the activity fills it with the 81 cells and fades
// it through its CanvasGroup), the tray's slot backdrops "traySlots" and the
// tray itself, "dragLayer", whose children are only ever the dealt pieces.
//
// The score panel shakes the frame, so the board layer must stay its child.
#pragma once

#include "platform/scene/Node.h"

namespace pf {
class SpriteRegistry;
}

namespace gg {

class BoardBuilder {
  public:
    struct Parts {
        pf::Node* tableFrame = nullptr;
        pf::Node* tableLayer = nullptr;
        pf::Node* traySlots = nullptr;
        pf::Node* dragLayer = nullptr;
    };

    // Appends the board and then the slot backdrops under `field` (a node of
    // the reference size); the tray is made detached, to be appended next.
    static Parts BuildBoard(pf::Node& field, pf::SpriteRegistry& sprites);
    static std::unique_ptr<pf::Node> BuildTray();
};

}  // namespace gg

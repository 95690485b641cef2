/*
 * Creates the static nodes of the play field and returns plain pointers to them; the field owns
 * the board and the slot backdrops. The tray is made separately and handed over to the caller, who
 * must append it after the backdrops.
 */
#include "game/scene/BoardBuilder.h"

#include <string>

#include "game/core/Config.h"
#include "game/scene/ExtTemplate.h"
#include "game/scene/SceneLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {

BoardBuilder::Parts BoardBuilder::BuildBoard(pf::Node& field, pf::SpriteRegistry& sprites) {
    using L = SceneLayout;
    Parts parts;
    parts.tableFrame =
        ExtTemplate::Child(&field, "tableFrame", L::kBoardCenter, {L::kFrameSide, L::kFrameSide});
    ExtTemplate::AddImage(parts.tableFrame, sprites.Find("board_frame"), true);
    // The layer is a square of whole strides, one per row, so the same length serves as width and
    // height.
    float cells = L::kStride * float(Config::ROWS);
    parts.tableLayer = ExtTemplate::Child(parts.tableFrame, "tableLayer", {}, {cells, cells});
    parts.tableLayer->AddComponent<pf::CanvasGroup>();

    parts.traySlots = ExtTemplate::Child(&field, "traySlots", L::kTrayCenter, L::kTraySize);
    pf::SpriteRef slot = sprites.Find("tray_slot");
    // Subtracting 1 centres the row only while there are three slots.
    for (int i = 0; i < Config::DRAG_CUBE_TYPE_COUNT; ++i) {
        // The same slots the tray deals into: -W/3, 0 and +W/3.
        float x = L::kTraySize.x / 3 * float(i - 1);
        pf::Node* node = ExtTemplate::Child(parts.traySlots, "slot" + std::to_string(i), {x, 0},
                                            {L::kSlotSide, L::kSlotSide});
        ExtTemplate::AddImage(node, slot, true);
    }
    // dragLayer is still null here, since BuildTray makes that node.
    return parts;
}

std::unique_ptr<pf::Node> BoardBuilder::BuildTray() {
    auto tray = std::make_unique<pf::Node>("dragLayer");
    pf::RectTransform& rect = tray->MakeRect();
    // Same size and centre as "traySlots", so dealt pieces line up with the backdrops, provided
    // both nodes get the same parent.
    rect.SetSizeDelta(SceneLayout::kTraySize);
    rect.SetAnchoredPosition(SceneLayout::kTrayCenter);
    return tray;
}

}  // namespace gg

/*
 * Builds the tutorial layer as a node tree: one guide per step, then the hand. Build hands the
 * caller's Layout to each guide, which reads its step's piece and target cell from HelpData to
 * size and place its frame. TargetCenter does the placing and is public, so other code can aim at
 * the same point as the frame. Guides, overlays and hand all start inactive.
 */
#include "game/scene/HelpLayerBuilder.h"

#include <algorithm>
#include <string>

#include "game/core/Config.h"
#include "game/core/CubeTypeData.h"
#include "game/panel/HelpData.h"
#include "game/panel/HelpItem.h"
#include "game/panel/HelpLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

constexpr pf::Color kDim{0, 0, 0, 0.35f};
// Margins around the board for the overlay and around the cells for the frame.
constexpr float kGrayMargin = 16;
constexpr float kTargetMargin = 14;

pf::Node* Rect(pf::Node& parent, const std::string& name, pf::Vec2 size, pf::Vec2 at = {}) {
    pf::Node* node = parent.CreateChild(name);
    node->MakeRect().SetSize(size);
    node->SetLocalPosition({at.x, at.y, 0});
    return node;
}

pf::Image* Picture(pf::Node& node, pf::SpriteRegistry& sprites, const char* sprite) {
    auto* image = node.AddComponent<pf::Image>();
    image->SetSprite(sprites.Find(sprite));
    image->SetType(pf::Image::Type::Sliced);
    image->SetRaycastTarget(false);
    return image;
}

// Columns and rows of a shape matrix.
pf::Vec2 ShapeCells(const ShapeMatrix& shape) {
    // The longest row sets the width, so uneven rows still get their full bounds; an empty shape
    // gives 0 x 0.
    size_t width = 0;
    for (const auto& row : shape) width = std::max(width, row.size());
    return {float(width), float(shape.size())};
}

HelpItem* BuildItem(pf::Node& layer, int step, pf::SpriteRegistry& sprites,
                    const HelpLayerBuilder::Layout& layout) {
    pf::Node* node = Rect(layer, "HelpItem" + std::to_string(step), {0, 0});
    // Replaces the zero size: the guide fills the layer, so Layout positions apply to its children
    // unchanged.
    node->Rect()->Stretch();
    auto* item = node->AddComponent<HelpItem>();

    // The margin is the total of both sides, so the overlay reaches 8 units past the cells at each
    // edge.
    float boardSide = layout.stride * Config::ROWS + kGrayMargin;
    pf::Node* gray = Rect(*node, "gray", {boardSide, boardSide}, layout.boardCenter);
    item->gray = Picture(*gray, sprites, "white_round");
    item->gray->SetColor(kDim);
    // Hidden separately from the guide, so activating the guide alone does not show the overlay.
    gray->SetActive(false);

    item->startNode = Rect(*node, "startNode", {0, 0}, layout.traySlot);
    // A 2 x 2 piece at stride 73 gets a frame of 146 + 14 = 160 units each way.
    pf::Vec2 cells = ShapeCells(CubeTypeData::Shape(HelpData::value[step].drag));
    pf::Vec2 frame = cells * layout.stride + pf::Vec2{kTargetMargin, kTargetMargin};
    item->targetNode =
        Rect(*node, "targetNode", frame, HelpLayerBuilder::TargetCenter(step, layout));
    Picture(*item->targetNode, sprites, "help_target");
    node->SetActive(false);
    return item;
}

pf::Node* BuildHand(pf::Node& layer, pf::SpriteRegistry& sprites) {
    pf::SpriteRef sprite = sprites.Find("hand_pointer");
    pf::Node* hand = Rect(layer, "hand", sprite ? sprite->PixelSize() : pf::Vec2{128, 152});
    // The fingertip is the pivot, so the hand's position is where it points.
    if (sprite) hand->Rect()->SetPivot(sprite->pivot);
    auto* image = hand->AddComponent<pf::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    hand->SetActive(false);
    return hand;
}

}  // namespace

pf::Vec2 HelpLayerBuilder::TargetCenter(int step, const Layout& layout) {
    const HelpItemData& data = HelpData::value[step];
    pf::Vec2 cells = ShapeCells(CubeTypeData::Shape(data.drag));
    // Cell (x, y) sits at stride * (x - 4, 4 - y) from the board's centre.
    float cx = float(data.succeedV2.x) + (cells.x - 1) / 2 - 4;
    // Rows count downwards while y grows upwards, hence the flipped sign. A 2 x 2 piece at cell
    // (3, 3) gives (-0.5, 0.5); with stride 73 and the board at (0, 120) its centre is (-36.5,
    // 156.5).
    float cy = 4 - (float(data.succeedV2.y) + (cells.y - 1) / 2);
    return layout.boardCenter + pf::Vec2{cx, cy} * layout.stride;
}

std::unique_ptr<pf::Node> HelpLayerBuilder::Build(pf::SpriteRegistry& sprites,
                                                  const Layout& layout) {
    auto root = std::make_unique<pf::Node>("helpLayer");
    root->MakeRect().Stretch();
    auto* layer = root->AddComponent<HelpLayer>();
    for (int step = 0; step < Config::HELP_COUNT; ++step) {
        layer->helpItems.push_back(BuildItem(*root, step, sprites, layout));
    }
    // Made after the guides so that it draws over them.
    layer->hand = BuildHand(*root, sprites);
    return root;
}

}  // namespace gg

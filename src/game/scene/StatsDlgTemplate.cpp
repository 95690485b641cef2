/*
 * Builds the statistics page: Build opens the shared frame, adds one captioned tile per figure and
 * stores each tile's value label in the dialog's values. Art holds the sprites, and the constants
 * below set a two-column grid.
 */
#include "game/scene/StatsDlgTemplate.h"

#include <string>

#include "game/dialogs/StatsDlg.h"
#include "game/scene/DialogKit.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

constexpr float kTileWidth = 262;
constexpr float kTileHeight = 112;
// Half a tile is 131 wide, so centres at -137 and 137 leave a 12 unit gap; the rows leave the
// same, 124 - 112.
constexpr float kColumnX = 137;
constexpr float kFirstRowY = 210;
constexpr float kRowStep = 124;
const pf::Color kCaption{0.75f, 0.8f, 1, 1};

struct Art {
    explicit Art(pf::SpriteRegistry& s)
        : frame(s), close(s.Find("btn_close")), tile(s.Find("panel_inner")) {}
    DialogKit::FrameArt frame;
    pf::SpriteRef close, tile;
};

pf::Text* BuildTile(pf::Node* content, const Art& art, int index) {
    // Even indexes go left, odd ones right, and index / 2 is the row: index 7 gives x 137 and y
    // 210 - 124 * 3 = -162.
    float x = index % 2 == 0 ? -kColumnX : kColumnX;
    float y = kFirstRowY - kRowStep * float(index / 2);
    pf::Node* tile = ExtTemplate::Child(content, "stat" + std::to_string(index), {x, y},
                                        {kTileWidth, kTileHeight});
    ExtTemplate::AddImage(tile, art.tile, true);
    ExtTemplate::AddText(ExtTemplate::Child(tile, "caption", {0, 28}, {kTileWidth - 16, 36}),
                         StatsDlgTemplate::CAPTIONS[size_t(index)], 24, kCaption);
    return ExtTemplate::AddText(ExtTemplate::Child(tile, "value", {0, -16}, {kTileWidth - 16, 56}),
                                "0", 40, ExtTemplate::kGold);
}

std::unique_ptr<pf::Node> Build(const Art& art) {
    auto [root, dlg, content] = DialogKit::Open<StatsDlg>(
        art.frame, StatsDlgTemplate::CONTENT_HEIGHT, StatsDlgTemplate::TEXT_TITLE, 382);
    // values[i] and CAPTIONS[i] must mean the same figure, and FIGURES must not exceed the ten
    // captions, as the array is indexed unchecked.
    for (int i = 0; i < StatsDlg::FIGURES; ++i) dlg->values[size_t(i)] = BuildTile(content, art, i);
    DialogKit::DismissCross(content, {262, 374}, art.close, dlg);
    return std::move(root);
}

}  // namespace

StatsDlgTemplate::StatsDlgTemplate(pf::SpriteRegistry& sprites)
    : prefab_(DialogKit::Template<StatsDlg>(sprites, Build)) {}

}  // namespace gg

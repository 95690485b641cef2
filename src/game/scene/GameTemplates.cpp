/*
 * Turns the gem art into two prefabs, a board cell and a piece, each with a factory function that
 * makes its nodes. The constructor looks the sprites up and keeps them in the cell's factory,
 * which builds a node tree and wires the child images into its component. The piece uses no art,
 * so its factory captures nothing.
 */
#include "game/scene/GameTemplates.h"

#include "game/core/Config.h"
#include "game/core/CubeBinder.h"
#include "game/core/CubeBlock.h"
#include "game/framework/FrameImage.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

// Makes one hidden, cell-sized layer. Layers draw in creation order, so BuildCell must keep making
// icon, cover and anim in that order. Touches are turned off so that a layer does not take them
// from the root.
pf::Image* AddPart(pf::Node& root, const char* name, pf::SpriteRef sprite) {
    pf::Node* node = root.CreateChild(name);
    node->MakeRect().SetSize({float(Config::CUBE_WIDTH), float(Config::CUBE_HEIGHT)});
    auto* image = node->AddComponent<pf::Image>();
    image->SetSprite(std::move(sprite));
    image->SetRaycastTarget(false);
    node->SetActive(false);
    return image;
}

std::unique_ptr<pf::Node> BuildCell(const pf::SpriteRef& empty, const pf::SpriteRef& cover) {
    auto root = std::make_unique<pf::Node>("CubeBlock");
    root->MakeRect().SetSize({float(Config::CUBE_WIDTH), float(Config::CUBE_HEIGHT)});
    root->AddComponent<pf::Image>()->SetSprite(empty);
    auto* cell = root->AddComponent<gg::CubeBlock>();
    cell->icon = AddPart(*root, "icon", nullptr);
    cell->cover = AddPart(*root, "cover", cover);
    pf::Image* animImage = AddPart(*root, "anim", nullptr);
    auto* anim = animImage->GetNode()->AddComponent<FrameImage>();
    anim->FPS = GameTemplates::kClearFps;
    // The first Play is also the animation's first activation; AutoPlay keeps
    // its start from hiding it again.
    anim->AutoPlay = true;
    cell->anim = anim;
    return root;
}

std::unique_ptr<pf::Node> BuildPiece() {
    auto root = std::make_unique<pf::Node>("CubeBinder");
    root->MakeRect();
    root->AddComponent<pf::Image>()->SetColor(pf::Color::Clear());
    root->AddComponent<gg::CubeBinder>();
    return root;
}

}  // namespace

GameTemplates::GameTemplates(pf::SpriteRegistry& sprites)
    : cubeBlock_("CubeBlock",
                 [empty = sprites.Find("cell_empty"), cover = sprites.Find("cell_cover")] {
                     // Works on the captured sprite references, so building a cell does not go
                     // back to the registry.
                     return BuildCell(empty, cover);
                 }),
      cubeBinder_("CubeBinder", [] { return BuildPiece(); }) {}

}  // namespace gg

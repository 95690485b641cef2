/*
 * Builds the toast's node tree from one background sprite and hands the toast component its canvas
 * group and its label, which starts empty.
 */
#include "game/scene/ToastTemplate.h"

#include "game/framework/UIToast.h"
#include "game/scene/ExtTemplate.h"
#include "game/scene/SceneLayout.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {
namespace {

std::unique_ptr<pf::Node> Build(const pf::SpriteRef& background) {
    auto root = std::make_unique<pf::Node>("layToast");
    root->MakeRect().SetSizeDelta(SceneLayout::kToastSize);
    ExtTemplate::AddImage(root.get(), background, true);
    auto* toast = root->AddComponent<UIToast>();
    toast->canvas = root->AddComponent<pf::CanvasGroup>();
    toast->canvas->SetAlpha(0);
    // Toasts never take touches.
    toast->canvas->blocksRaycasts = false;
    // Leaves 20 units at each side and 8 above and below: 440 x 96 becomes 400 x 80.
    pf::Vec2 inner = SceneLayout::kToastSize - pf::Vec2{40, 16};
    toast->label = ExtTemplate::AddText(ExtTemplate::Child(root.get(), "label", {}, inner), "", 34);
    return root;
}

}  // namespace

ToastTemplate::ToastTemplate(pf::SpriteRegistry& sprites)
    : prefab_("layToast", [background = sprites.Find("toast_bg")] { return Build(background); }) {}

}  // namespace gg

/*
 * Composes dialog parts from ExtTemplate's pieces. Root supplies the inactive node that Open puts
 * the dialog component on, and Framed sets a ribbon on a Panel to make Open's content. Nodes made
 * here belong to their parent; the pointers handed back are borrowed.
 */
#include "game/scene/DialogKit.h"

#include "game/framework/UIButton.h"
#include "game/framework/UIDialog.h"
#include "game/scene/ExtTemplate.h"
#include "platform/ui/SpriteRegistry.h"

namespace gg {

DialogKit::FrameArt::FrameArt(pf::SpriteRegistry& sprites)
    : panel(sprites.Find("dialog_panel")), ribbon(sprites.Find("dialog_ribbon")) {}

std::unique_ptr<pf::Node> DialogKit::Root(const std::string& className) {
    std::unique_ptr<pf::Node> root = ExtTemplate::DialogRoot(className);
    root->SetActive(false);
    return root;
}

UIButton* DialogKit::Button(pf::Node* parent, const std::string& name, pf::Vec2 at, pf::Vec2 size,
                            pf::SpriteRef sprite, const std::string& caption, int fontSize,
                            pf::SpriteRef icon) {
    pf::Node* node = ExtTemplate::Child(parent, name, at, size);
    UIButton* button = ExtTemplate::AddButton(node, std::move(sprite), caption, fontSize);
    if (icon == nullptr) return button;
    // For a 340 x 104 button the icon is 64.48 square, centred at x = -170 + 57.2 = -112.8; the
    // caption moves to about x = 29 and narrows to 340 - 64.48 - 20 = 255.52.
    float side = size.y * 0.62f;
    pf::Node* iconNode =
        ExtTemplate::Child(node, "icon", {-size.x / 2 + size.y * 0.55f, 4}, {side, side});
    ExtTemplate::AddImage(iconNode, std::move(icon))->SetPreserveAspect(true);
    if (pf::Text* label = button->label.Get()) {
        label->GetNode()->SetLocalPosition({side * 0.45f, 4, 0});
        label->GetNode()->Rect()->SetSizeDelta({size.x - side - 20, size.y - 20});
    }
    return button;
}

pf::Node* DialogKit::Panel(pf::Node* parent, const std::string& name, pf::Vec2 at, pf::Vec2 size,
                           pf::SpriteRef sprite) {
    pf::Node* panel = ExtTemplate::Child(parent, name, at, size);
    // AddImage leaves touches off; without turning them on, a tap on the panel would fall through
    // to the root's background button.
    ExtTemplate::AddImage(panel, std::move(sprite), true)->SetRaycastTarget(true);
    return panel;
}

pf::Node* DialogKit::Framed(pf::Node* parent, const std::string& name, pf::Vec2 at, pf::Vec2 size,
                            const FrameArt& art, const std::string& title, float ribbonY) {
    pf::Node* panel = Panel(parent, name, at, size, art.panel);
    ExtTemplate::Ribbon(panel, art.ribbon, title, ribbonY);
    return panel;
}

UIButton* DialogKit::DismissCross(pf::Node* parent, pf::Vec2 at, pf::SpriteRef sprite,
                                  UIDialog* dlg) {
    pf::Node* cross = ExtTemplate::Child(parent, "Dismiss", at, {84, 84});
    ExtTemplate::AddImage(cross, std::move(sprite))->SetRaycastTarget(true);
    auto* button = cross->AddComponent<UIButton>();
    // The dialog's state is read when the tap arrives, not when the listener is added.
    button->onClick.AddListener(dlg, [dlg] {
        if (dlg->IsShowing()) dlg->Dismiss();
    });
    return button;
}

}  // namespace gg

/*
 * Makes the nodes, images, labels and buttons that the templates are assembled from. Child gives a
 * node its rect, size and offset; AddImage and AddText then put graphics on it with touches off.
 * AddButton and Ribbon combine these three, and AddButton turns touches back on for its own image.
 */
#include "game/scene/ExtTemplate.h"

#include "game/framework/UIButton.h"
#include "game/framework/UIDialogAnim.h"
#include "platform/ui/Button.h"
#include "platform/ui/Outline.h"

namespace gg {

std::unique_ptr<pf::Node> ExtTemplate::DialogRoot(const std::string& className) {
    auto root = std::make_unique<pf::Node>(className);
    root->MakeRect().Stretch();
    root->AddComponent<pf::Image>()->SetColor(kDim);
    // The background button has no press transition, so a click does not change the dim's tint.
    root->AddComponent<pf::Button>()->transition = pf::Selectable::Transition::None;
    UIDialogAnim::Attach(*root);
    return root;
}

pf::Node* ExtTemplate::Child(pf::Node* parent, const std::string& name, pf::Vec2 at,
                             pf::Vec2 size) {
    pf::Node* node = parent->CreateChild(name);
    pf::RectTransform& rect = node->MakeRect();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return node;
}

pf::Image* ExtTemplate::AddImage(pf::Node* node, pf::SpriteRef sprite, bool sliced) {
    auto* image = node->AddComponent<pf::Image>();
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(pf::Image::Type::Sliced);
    // Decorative images must not swallow taps meant for what lies under them; callers that want
    // touches switch this back on.
    image->SetRaycastTarget(false);
    return image;
}

pf::Text* ExtTemplate::AddText(pf::Node* node, const std::string& text, int fontSize,
                               pf::Color color) {
    auto* label = node->AddComponent<pf::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(pf::Text::Alignment::MiddleCenter);
    label->SetColor(color);
    label->SetRaycastTarget(false);
    auto* outline = node->AddComponent<pf::Outline>();
    outline->SetEffectColor(kShadow);
    outline->SetEffectDistance({2, -2});
    return label;
}

UIButton* ExtTemplate::AddButton(pf::Node* node, pf::SpriteRef sprite, const std::string& caption,
                                 int fontSize) {
    pf::Image* image = AddImage(node, std::move(sprite), true);
    image->SetRaycastTarget(true);
    auto* button = node->AddComponent<UIButton>();
    button->SetTargetGraphic(image);
    // The caption box is cut from the node's size, so the rect must be set before this call: a 400
    // x 92 button gets a 380 x 72 label, raised by 4.
    pf::Vec2 size = node->Rect()->SizeDelta();
    pf::Node* label = Child(node, "label", {0, 4}, {size.x - 20, size.y - 20});
    button->label = AddText(label, caption, fontSize);
    return button;
}

pf::Node* ExtTemplate::Ribbon(pf::Node* content, pf::SpriteRef sprite, const std::string& title,
                              float y) {
    pf::Node* ribbon = Child(content, "ribbon", {0, y}, {500, 118});
    AddImage(ribbon, std::move(sprite), true);
    pf::Node* label = Child(ribbon, "title", {0, 8}, {300, 70});
    AddText(label, title, 42, kTitle);
    return ribbon;
}

}  // namespace gg

/*
 * Builds overlay pieces as new child nodes, each with a rectangle and a component that draws.
 * MakeButton combines the other two: Panel makes its face and Label its caption.
 */
#include "hostsim/OverlayWidgets.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hostsim {

pf::Image& OverlayWidgets::Panel(pf::Node& parent, const std::string& name, pf::Vec2 anchor,
                                 pf::Vec2 offset, pf::Vec2 size, pf::Color color) {
    pf::Node* node = parent.CreateChild(name);
    pf::RectTransform& rect = node->MakeRect();
    // Both anchors are the same point, so the size delta is the full size and the panel does not
    // stretch with its parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(offset);
    auto* image = node->AddComponent<pf::Image>();
    image->SetColor(color);
    return *image;
}

pf::Text& OverlayWidgets::Label(pf::Node& parent, const std::string& text, int fontSize) {
    pf::Node* node = parent.CreateChild("Label");
    node->MakeRect().Stretch();
    auto* label = node->AddComponent<pf::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(pf::Text::Alignment::MiddleCenter);
    // The label covers its whole parent; as a raycast target it would take the touches meant for
    // the button face beneath it.
    label->SetRaycastTarget(false);
    return *label;
}

pf::Button& OverlayWidgets::MakeButton(pf::Node& parent, const std::string& name, pf::Vec2 offset,
                                       const std::string& caption, std::function<void()> onClick) {
    pf::Image& face = Panel(parent, name, {0.5f, 0.5f}, offset, {240, 90}, {0.2f, 0.5f, 0.9f, 1});
    Label(face.node(), caption, 36);
    auto* button = face.node().AddComponent<pf::Button>();
    button->onClick.AddListener(button, std::move(onClick));
    return *button;
}

}  // namespace hostsim

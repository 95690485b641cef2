/*
 * Switches images by material and labels by colour and outline, with the colours needed for
 * restoring kept in lblColor.
 */
#include "game/framework/UIToggleGray.h"

#include "game/framework/ResVeltra.h"
#include "platform/ui/Outline.h"

namespace gg {

void UIToggleGray::RecordColors() {
    lblColor.clear();
    // A label that is gone still gets a placeholder entry, so lblColor[i] stays the colour of
    // labels[i].
    for (const auto& label : labels) lblColor.push_back(label ? label->GetColor() : pf::Color{});
}

void UIToggleGray::SetOutline(pf::Text& label, bool enabled) {
    if (auto* outline = label.GetComponent<pf::Outline>()) outline->SetEnabled(enabled);
}

void UIToggleGray::Toggle(bool enable) {
    // The sizes differ when labels were added or removed after the recording; lblColor[i] below
    // could then read past its end.
    if (lblColor.size() != labels.size()) RecordColors();
    // Without the resource holder the platform's grey material stands in.
    pf::Graphic::Material gray =
        ResVeltra::Ins != nullptr ? ResVeltra::Ins->spmGray : pf::Graphic::Material::Grey;
    for (const auto& image : images) {
        if (image) image->SetMaterial(enable ? pf::Graphic::Material::Default : gray);
    }
    for (size_t i = 0; i < labels.size(); ++i) {
        pf::Text* label = labels[i].Get();
        if (label == nullptr) continue;
        label->SetColor(enable ? lblColor[i] : pf::Color::White());
        SetOutline(*label, enable);
    }
}

}  // namespace gg

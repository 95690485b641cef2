/*
 * Swaps an image's sprite by state, with SetIsOn recording the state before handing it to SetOpen
 * for display.
 */
#include "game/framework/ToggleImage.h"

namespace gg {

void ToggleImage::SetIsOn(bool value) {
    _isOpen = value;
    SetOpen(value);
}

void ToggleImage::SetOpen(bool isOpen) {
    if (!img) img = GetComponent<pf::Image>();
    pf::Image* image = img.Get();
    if (image == nullptr) return;
    image->SetSprite(isOpen ? open : close);
    image->GetNode()->SetActive(image->GetSprite() != nullptr);
}

}  // namespace gg

/*
 * Sends pointer clicks and clicks from code through the same check.
 */
#include "platform/ui/Button.h"

namespace pf {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace pf

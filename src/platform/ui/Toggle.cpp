/*
 * Keeps an on/off state and mirrors it in the tint alpha of a weakly held graphic, with clicks and
 * both setters going through Set().
 */
#include "platform/ui/Toggle.h"

namespace pf {

void Toggle::SetGraphic(Graphic* graphic) {
    graphic_ = graphic;
    PlayEffect(true);
}

void Toggle::SetIsOn(bool isOn) {
    Set(isOn, true);
}

void Toggle::SetIsOnWithoutNotify(bool isOn) {
    Set(isOn, false);
}

void Toggle::Set(bool isOn, bool notify) {
    if (isOn == isOn_) return;
    isOn_ = isOn;
    PlayEffect(toggleTransition == ToggleTransition::None);
    // Runs last, so a listener that reads IsOn() already gets the new value.
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::PlayEffect(bool instant) {
    if (Graphic* graphic = graphic_.Get()) {
        graphic->CrossFadeTintAlpha(isOn_ ? 1.0f : 0.0f, instant ? 0 : kFadeDuration, true);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    PlayEffect(true);
}

}  // namespace pf

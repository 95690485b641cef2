/*
 * Reduces pointer, selection and interactability flags to one state and tints the target graphic
 * to suit. The event handlers only record a flag and call Refresh, which re-evaluates and starts a
 * transition when the state differs. Tracking runs from OnEnable to OnDisable; outside it flags
 * may still change but Refresh does nothing, and OnEnable evaluates afresh. Update covers canvas
 * groups, whose changes arrive without an event.
 */
#include "platform/ui/Selectable.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace pf {

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    // Set even for a null graphic, so that Awake doesn't replace a deliberate "no target" with the
    // node's own graphic.
    targetSet_ = true;
    if (IsActiveAndEnabled()) DoStateTransition(state_, true);
}

void Selectable::SetInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    // The flag is already false here, so a Refresh triggered by losing the selection goes straight
    // to Disabled, without passing through Normal.
    if (!interactable_ && hasSelection_ && Services().events) {
        Services().events->SetSelected(nullptr);
    }
    Refresh();
}

bool Selectable::IsInteractable() const {
    return interactable_ && GetNode() && CanvasGroup::AllowsInteraction(node());
}

void Selectable::Select() {
    if (Services().events && IsActiveAndEnabled()) Services().events->SetSelected(&node());
}

Selectable::SelectionState Selectable::StateFor(bool interactable, bool pressed, bool selected,
                                                bool highlighted) {
    if (!interactable) return SelectionState::Disabled;
    if (pressed) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (highlighted) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Selectable::SelectionState Selectable::Evaluate() const {
    // Dragging off a held control ends Pressed but keeps pointerDown_, so coming back over it
    // before the release shows Pressed again.
    return StateFor(IsInteractable(), pointerDown_ && pointerInside_, hasSelection_,
                    pointerInside_);
}

Color Selectable::ColorFor(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal:
            return colors.normalColor;
        case SelectionState::Highlighted:
            return colors.highlightedColor;
        case SelectionState::Pressed:
            return colors.pressedColor;
        case SelectionState::Selected:
            return colors.selectedColor;
        case SelectionState::Disabled:
            return colors.disabledColor;
    }
    return Color::White();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = targetGraphic_.Get();
    if (transition != Transition::ColorTint || graphic == nullptr) return;
    Color c = ColorFor(state);
    // The multiplier scales alpha as well as the colour channels.
    Color tint{c.r * colors.colorMultiplier, c.g * colors.colorMultiplier,
               c.b * colors.colorMultiplier, c.a * colors.colorMultiplier};
    graphic->CrossFadeTint(tint, instant ? 0 : colors.fadeDuration, true, true);
}

void Selectable::Refresh() {
    if (!tracking_) return;
    // Recorded even when the state turns out unchanged, because Update relies on it to decide
    // whether it may skip the next look.
    evaluatedWhileDenied_ = CanvasGroup::AnyDenies();
    SelectionState state = Evaluate();
    if (state == state_) return;
    state_ = state;
    DoStateTransition(state_, false);
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) Select();
    // The press is recorded even when interaction is denied, so a control that becomes
    // interactable while held shows Pressed.
    pointerDown_ = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    Refresh();
}

void Selectable::OnSelect(PointerEventData&) {
    hasSelection_ = true;
    Refresh();
}

void Selectable::OnDeselect(PointerEventData&) {
    hasSelection_ = false;
    Refresh();
}

void Selectable::Awake() {
    if (!targetSet_) targetGraphic_ = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    tracking_ = true;
    evaluatedWhileDenied_ = CanvasGroup::AnyDenies();
    state_ = Evaluate();
    // Applied without comparing states, since the graphic may not yet carry the tint of the
    // current state.
    DoStateTransition(state_, true);
}

// Forgets the pointer and the selection; the target shows untinted.
void Selectable::OnDisable() {
    // Tracking ends first, so a deselect notice caused by SetSelected below can't start a new
    // transition.
    tracking_ = false;
    pointerDown_ = false;
    pointerInside_ = false;
    bool wasSelected = hasSelection_;
    hasSelection_ = false;
    if (wasSelected && Services().events) Services().events->SetSelected(nullptr);
    state_ = SelectionState::Normal;
    if (Graphic* graphic = targetGraphic_.Get()) {
        if (transition == Transition::ColorTint) graphic->SetTint(Color::White());
    }
}

// Groups above change interactability without notice, hence the look each
// frame. Every other input refreshes as it changes, so while no group
// anywhere denies, and none did at the last look, the state still holds.
void Selectable::Update() {
    // When the last denial ends, the remembered flag still lets one more Refresh through, which
    // takes the control out of Disabled and clears the flag.
    if (!evaluatedWhileDenied_ && !CanvasGroup::AnyDenies()) return;
    Refresh();
}

}  // namespace pf

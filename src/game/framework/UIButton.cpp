/*
 * Adds a press sound and child tinting to the base button, each run after the base handler has
 * done its own work.
 */
#include "game/framework/UIButton.h"

#include "game/framework/ResVeltra.h"
#include "game/framework/SoundMgr.h"

namespace gg {

void UIButton::SetText(const std::string& text) {
    if (label) label->SetText(text);
}

void UIButton::SoundPlay() {
    if (!isSound) return;
    std::shared_ptr<pf::AudioClip> sound = clip;
    if (!sound && ResVeltra::Ins != nullptr) sound = ResVeltra::Ins->sMenu;
    // With no fallback either, the clip is still empty and SoundPlay2D returns at once.
    SoundMgr::SoundPlay(sound, 1, 1);
}

void UIButton::OnPointerDown(pf::PointerEventData& eventData) {
    pf::Button::OnPointerDown(eventData);
    SoundPlay();
}

void UIButton::DoStateTransition(SelectionState state, bool instant) {
    pf::Button::DoStateTransition(state, instant);
    if (!colorChild || transition != Transition::ColorTint) return;
    // An instant change passes a duration of 0; otherwise the button's own fade time is used.
    TintChildren(ColorFor(state), instant ? 0 : colors.fadeDuration);
}

void UIButton::TintChildren(pf::Color color, float duration) {
    if (items.empty()) {
        std::vector<pf::Graphic*> graphics;
        GetNode()->GetComponentsInChildren(graphics, false);
        for (pf::Graphic* g : graphics) g->CrossFadeTint(color, duration, true, true);
        return;
    }
    for (const auto& item : items) {
        // An item whose graphic has been destroyed is skipped.
        if (item) item->CrossFadeTint(color, duration, true, true);
    }
}

}  // namespace gg

/*
 * Runs a dialog through its show and dismiss cycle, keeping a showing flag apart from the node's
 * active state so that a dialog can stay visible while it exits. OnCreate must come first, as it
 * wires the background click, finds the animator and registers with the screen. Dismiss then
 * either waits for the exit clip's event or, with no animator, finishes directly.
 */
#include "game/framework/UIDialog.h"

#include "game/framework/Activity.h"
#include "platform/core/Log.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace gg {

UIDialog::UIDialog() : exitTrigger(pf::Animator::StringToHash(kExitTrigger)) {}

void UIDialog::OnCreate(Activity* context) {
    context_ = context;
    if (auto* background = GetComponent<pf::Button>()) {
        background->onClick.AddListener(this, [this] { OnBackgroundClick(); });
    }
    animator = GetComponent<pf::Animator>();
    context->AddDlg(this);
}

void UIDialog::Show() {
    // Shown again while its exit clip plays: the entry clip starts over, so the
    // exit's end never hides a dialog that is showing.
    bool exiting = !isShowing_ && GetNode()->ActiveSelf();
    // The restart is explicit because a node that is already active gets no activation to start
    // the entry clip.
    if (exiting && animator != nullptr && !animator->entryClip.empty()) {
        animator->Play(animator->entryClip);
    }
    isShowing_ = true;
    GetNode()->SetActive(true);
    GetNode()->SetAsLastSibling();
    if (context_ != nullptr) context_->RefreshDialogBlock();
    OnShown();
}

void UIDialog::Dismiss() {
    isShowing_ = false;
    // A closed dialog only plays its exit clip: taps go to what is showing.
    if (context_ != nullptr) context_->RefreshDialogBlock();
    // The direct call passes 1, so this path hides the node and runs OnDismiss through the same
    // override as the animated one.
    if (animator == nullptr) {
        OnAnimExit(1);
        return;
    }
    animator->SetTrigger(exitTrigger);
}

bool UIDialog::OnBackPressed() {
    Dismiss();
    return true;
}

void UIDialog::OnAnimExit(int complete) {
    if (complete != 1) return;
    GetNode()->SetActive(false);
    if (context_ != nullptr) context_->RefreshDialogBlock();
    // Runs after the node is hidden, so an action that shows this dialog again is not undone by
    // the steps above.
    if (OnDismiss) OnDismiss();
}

void UIDialog::OnAnimationEvent(const std::string& name, int intParameter) {
    if (name == kExitEvent) OnAnimExit(intParameter);
}

UIDialog* UIDialog::SetOnDismissListener(std::function<void()> onDismiss) {
    OnDismiss = std::move(onDismiss);
    return this;
}

bool UIDialog::IsOnTop() const {
    return isShowing_ && (context_ == nullptr || context_->TopDialog() == this);
}

void UIDialog::SetTakesTouches(bool takes) {
    if (auto* group = GetComponent<pf::CanvasGroup>()) group->blocksRaycasts = takes;
}

void UIDialog::OnBackgroundClick() {
    if (canceledOnOutside) Dismiss();
}

}  // namespace gg

/*
 * Runs the dialog layer of a screen and feeds it platform events. Start records the screen size
 * and then calls OnCreate; Update handles the back key before it looks for a size change. Touch
 * blocking and back-key routing both read the order of DlgMgr's children, where the last child is
 * the topmost dialog.
 */
#include "game/framework/Activity.h"

#include "game/framework/ExtNode.h"
#include "game/framework/ResVeltra.h"
#include "game/framework/SoundMgr.h"
#include "game/framework/ToastMgr.h"
#include "game/framework/UIDialog.h"
#include "platform/core/Input.h"
#include "platform/core/Screen.h"
#include "platform/ui/Image.h"

namespace gg {

void Activity::AddDlg(UIDialog* dlg) {
    // The dialog must be a child of the layer before the refresh, which looks only at children.
    ExtNode::AddActor(DlgMgr, dlg, false);
    RefreshDialogBlock();
}

void Activity::RefreshDialogBlock() {
    if (DlgMgr == nullptr) return;
    // Made on first need and then reused. The clear image sits on the layer's own node, so it is
    // not among the children walked below.
    if (dialogBlock_ == nullptr) {
        dialogBlock_ = DlgMgr->AddComponent<pf::Image>();
        dialogBlock_->SetColor(pf::Color::Clear());
        dialogBlock_->SetRaycastTarget(true);
    }
    UIDialog* top = TopDialog();
    bool up = false;
    for (int i = 0; i < DlgMgr->ChildCount(); ++i) {
        pf::Node* child = DlgMgr->GetChild(i);
        auto* dlg = child->GetComponent<UIDialog>();
        if (dlg == nullptr) continue;
        // Counts active nodes rather than showing dialogs, so the block stays on through an exit
        // clip.
        up = up || child->ActiveSelf();
        // With no top dialog this is false for every dialog, so one that is leaving takes no
        // touches.
        dlg->SetTakesTouches(dlg == top);
    }
    dialogBlock_->SetEnabled(up);
}

UIDialog* Activity::TopDialog() const {
    // Without a layer the index starts at -1 and the loop is skipped.
    for (int i = DlgMgr != nullptr ? DlgMgr->ChildCount() - 1 : -1; i >= 0; --i) {
        pf::Node* child = DlgMgr->GetChild(i);
        auto* dlg = child->ActiveSelf() ? child->GetComponent<UIDialog>() : nullptr;
        if (dlg != nullptr && dlg->IsShowing()) return dlg;
    }
    return nullptr;
}

void Activity::Start() {
    const pf::Screen& screen = GetScreen();
    // Stored before OnCreate and the first Update, which would otherwise compare against 0 by 0
    // and report a change.
    resolution = {screen.Width(), screen.Height()};
    OnCreate();
}

void Activity::Update() {
    // The back key acts when it is let go, as on a phone; holding it does nothing.
    if (GetInput().GetKeyUp(pf::Key::Escape)) CatchBackPressed();
    CheckResolution();
}

void Activity::CheckResolution() {
    const pf::Screen& screen = GetScreen();
    if (screen.Width() == resolution.width && screen.Height() == resolution.height) return;
    // Stored before the routine starts, so the same change is not found again in the next frame.
    resolution = {screen.Width(), screen.Height()};
    StartRoutine(OnOrientationChange());
}

std::function<pf::Wait()> Activity::OnOrientationChange() {
    // The flag lives in the closure, so each routine has its own: the first call waits a frame,
    // the second ends.
    return [waited = false]() mutable {
        if (waited) return pf::Wait::Done();
        waited = true;
        return pf::Wait::NextFrame();
    };
}

void Activity::CatchBackPressed() {
    if (DlgMgr != nullptr) {
        // Walk by index from the top: a dialog's reaction may reorder or
        // remove siblings, so the bound is re-checked each step.
        for (int i = DlgMgr->ChildCount() - 1; i >= 0; --i) {
            // If the reaction at index 3 leaves only two children, indexes 2 is skipped and the
            // walk goes on at 1.
            if (i >= DlgMgr->ChildCount()) continue;
            auto* dlg = DlgMgr->GetChild(i)->GetComponent<UIDialog>();
            if (dlg != nullptr && dlg->IsShowing() && dlg->OnBackPressed()) return;
        }
    }
    OnBackPressed(true);
}

void Activity::OnBackPressed(bool /*sound*/) {
    // No holder plays nothing, as a missing clip does.
    if (ResVeltra::Ins != nullptr) SoundMgr::SoundPlay2D(ResVeltra::Ins->sMenu, 1, 1);
    ToastMgr::Cancel();
}

void Activity::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        OnAppFocus();
    } else {
        OnAppUnFocus();
    }
}

void Activity::OnApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        OnAppPause();
    } else {
        OnAppResume();
    }
}

}  // namespace gg

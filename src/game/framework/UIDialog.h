// Base of a modal dialog: cloned once from its template, shown on top of the
// dialog layer, dismissed through its exit animation, hidden when that ends.
//
// States: created (inactive, not showing) -> showing (Show) -> exiting
// (Dismiss: still active while the exit clip plays) -> hidden (OnAnimExit(1)).
//
// Declaring a dialog class: registries key templates by class name, and C++
// has no reflection, so every dialog class names itself and its template
// declares the same name:
//
//   class ReviveDlg : public UIDialog {
//     public:
//       static constexpr const char* ClassName() { return "ReviveDlg"; }
//   };
//   pf::Prefab revive("ReviveDlg", BuildRevive, ReviveDlg::ClassName());
//
// The template's root carries the dialog component, a Button covering the
// background and an Animator whose "AnimExit" trigger plays an exit clip
// whose end event "OnAnimExit" carries 1 (UIDialogAnim adds the usual ones).
// Without an animator a dismissal hides the dialog at once.
#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/IAnimationEventHandler.h"

namespace pf {
class Animator;
}

namespace gg {

class Activity;

class UIDialog : public pf::Component, public pf::IAnimationEventHandler {
  public:
    static constexpr const char* kExitTrigger = "AnimExit";
    // The exit clip's end event, carrying 1.
    static constexpr const char* kExitEvent = "OnAnimExit";

    UIDialog();

    Activity* Context() const { return context_; }
    bool IsShowing() const { return isShowing_; }
    // Showing with no other showing dialog above it (a dialog of no screen
    // counts as on top while it shows).
    bool IsOnTop() const;

    // One-time set-up after cloning: the background click, the animator,
    // and the node attached under the screen's dialog layer.
    virtual void OnCreate(Activity* context);
    // Shows the dialog above every other dialog; no animation is triggered
    // by name (the entry clip plays when the node becomes active).
    void Show();
    virtual void OnShown() {}
    // Not showing any more; the node stays active while the exit clip plays.
    virtual void Dismiss();
    // True when the back key was consumed; the base dismisses.
    virtual bool OnBackPressed();
    // Called from the exit clip; 1 hides the dialog and runs OnDismiss.
    virtual void OnAnimExit(int complete);
    void OnAnimationEvent(const std::string& name, int intParameter) override;

    // Replaces any earlier action (none clears it); it runs after every
    // dismissal that reaches the end of the exit clip.
    UIDialog* SetOnDismissListener(std::function<void()> onDismiss);

    // Whether the dialog's subtree takes touches at all (through its group);
    // its screen's dialog layer lets only the top showing dialog take them.
    void SetTakesTouches(bool takes);

    // Template setting: a click on the background dismisses the dialog.
    bool canceledOnOutside = false;

  protected:
    void OnBackgroundClick();

    pf::Animator* animator = nullptr;
    std::function<void()> OnDismiss;
    const int exitTrigger;

  private:
    Activity* context_ = nullptr;
    bool isShowing_ = false;
};

}  // namespace gg

// Base of a screen. A scene has one; it owns the dialog layer `DlgMgr`,
// routes the back key from the topmost showing dialog down to itself, and
// starts one orientation routine per frame in which the screen size changed.
#pragma once

#include <functional>

#include "platform/scene/Component.h"
#include "platform/time/Wait.h"

namespace pf {
class Image;
}

namespace gg {

class UIDialog;

class Activity : public pf::Component {
  public:
    struct Resolution {
        int width = 0;
        int height = 0;
    };

    // Scene setting: the dialog layer; every dialog of this screen is its child.
    pf::Node* DlgMgr = nullptr;

    // Attaches the dialog under DlgMgr at its origin with scale 1.
    void AddDlg(UIDialog* dlg);
    // Only the top showing dialog takes touches, and while any dialog is up
    // (showing or playing its exit clip) the dialog layer takes every touch
    // that dialog does not: a dialog's own background scales in and out with
    // it and would let touches at the edges through to the dialogs and the
    // screen below. Dialogs call this when they appear or go.
    void RefreshDialogBlock();

    // The showing dialog above every other showing one; none when none shows.
    UIDialog* TopDialog() const;

    // One back-key press: the showing dialogs from the top down, then the screen.
    virtual void CatchBackPressed();
    // The screen's reaction when no dialog took the back key: the menu click
    // and the last toast removed. Overrides call the base first.
    virtual void OnBackPressed(bool sound);

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;

    void Start() override;
    // Overrides call the base.
    void Update() override;

    const Resolution& GetResolution() const { return resolution; }

  protected:
    Activity() = default;

    virtual void OnCreate() {}
    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    virtual void OnAppFocus() {}
    virtual void OnAppUnFocus() {}
    // The routine to run after the screen size changed; the base one waits
    // one frame and ends.
    virtual std::function<pf::Wait()> OnOrientationChange();

    Resolution resolution;

  private:
    void CheckResolution();

    pf::Image* dialogBlock_ = nullptr;
};

}  // namespace gg

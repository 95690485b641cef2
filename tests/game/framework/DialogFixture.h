// A screen with its dialog layer and dialog registry, two registered dialog
// classes built from templates with the usual clips, and a log of who took
// the back key.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/Activity.h"
#include "game/framework/UIDialog.h"
#include "game/framework/UIDialogAnim.h"
#include "game/framework/UIDlgMgr.h"
#include "platform/scene/Prefab.h"
#include "platform/ui/Button.h"
#include "tests/game/framework/SoundFixture.h"

namespace gg::test {

// A screen that writes its lifecycle and back key calls to the test's log. The log pointer is used
// without a null check, so it must be set before the screen is created in the scene.
class TestScreen : public Activity {
  public:
    std::vector<std::string>* log = nullptr;
    int orientationRoutines = 0;

    // The base class acts first and the entry follows, so the entry shows that the key reached the
    // screen and with which sound flag.
    void OnBackPressed(bool sound) override {
        Activity::OnBackPressed(sound);
        log->push_back(sound ? "screen(true)" : "screen(false)");
    }

  protected:
    void OnCreate() override { log->push_back("OnCreate"); }
    void OnAppPause() override { log->push_back("pause"); }
    void OnAppResume() override { log->push_back("resume"); }
    void OnAppFocus() override { log->push_back("focus"); }
    void OnAppUnFocus() override { log->push_back("unfocus"); }
    // Counts the request, then returns the base class's routine so that its behaviour stays in
    // place.
    std::function<pf::Wait()> OnOrientationChange() override {
        ++orientationRoutines;
        return Activity::OnOrientationChange();
    }
};

// Logs the back key; passes it on instead of dismissing when `passes`.
class LogDlg : public UIDialog {
  public:
    // Filled in by the fixture's Get. A dialog obtained in another way has no log and cannot take
    // the back key.
    std::vector<std::string>* log = nullptr;
    bool passes = false;
    int shown = 0;

    bool OnBackPressed() override {
        log->push_back(Name());
        // False tells the screen that the key was not consumed, so the next dialog down is asked.
        return passes ? false : UIDialog::OnBackPressed();
    }
    void OnShown() override { ++shown; }
};

class UpperDlg : public LogDlg {
  public:
    static constexpr const char* ClassName() { return "UpperDlg"; }
};

class LowerDlg : public LogDlg {
  public:
    static constexpr const char* ClassName() { return "LowerDlg"; }
};

// Has a class name but no template in the fixture's registry, for lookups that must find nothing.
class UnknownDlg : public LogDlg {
  public:
    static constexpr const char* ClassName() { return "UnknownDlg"; }
};

class DialogFixture : public SoundFixture {
  protected:
    void SetUp() override {
        SoundFixture::SetUp();
        auto root = std::make_unique<pf::Node>("screen");
        layer = root->CreateChild("DlgMgr");
        screen = root->AddComponent<TestScreen>();
        // The layer and the log are set while the tree is still outside the scene, because
        // OnCreate runs once it is added and writes to the log.
        screen->DlgMgr = layer;
        screen->log = &log;
        registry = root->AddComponent<UIDlgMgr>();
        // The empty entry stands between the two templates on purpose: looking up the lower dialog
        // has to get past it.
        registry->dialogs = {&upper, nullptr, &lower};
        runtime.scene.AddRoot(std::move(root));
        RunFrames(1);
        // Creation must be logged exactly once; the log is then emptied so that tests see just
        // their own entries.
        ASSERT_EQ(log, std::vector<std::string>{"OnCreate"});
        log.clear();
    }

    // Serves as the factory of a prefab, so a new tree is made per call. The root is named after
    // the class, and its position is away from the origin, which makes any repositioning on
    // opening visible.
    template <typename T>
    static std::unique_ptr<pf::Node> Build() {
        std::unique_ptr<pf::Node> root = std::make_unique<pf::Node>(T::ClassName());
        root->SetLocalPosition({40, 50, 7});
        root->AddComponent<T>();
        root->AddComponent<pf::Button>();
        UIDialogAnim::Attach(*root);
        return root;
    }

    template <typename T>
    T* Get() {
        T* dlg = registry->GetDlg<T>();
        // The registry may return null for a class without a template, and the caller receives
        // that null. Otherwise the log is attached again on each call, which does no harm for a
        // dialog already fetched.
        if (dlg != nullptr) dlg->log = &log;
        return dlg;
    }

    void PressBack() {
        // The key is only queued here; the frame that follows delivers it.
        runtime.QueueInput({pf::InputEvent::Type::Key, {}, pf::Key::Escape, false});
        RunFrames(1);
    }

    // Past the end of the exit clip.
    void FinishExit() { RunSeconds(UIDialogAnim::kExitSeconds + 0.1f); }

    // The registry holds plain pointers to these two members, so they have to stay in place while
    // it is in use.
    pf::Prefab upper{"UpperDlg", Build<UpperDlg>, UpperDlg::ClassName()};
    pf::Prefab lower{"LowerDlg", Build<LowerDlg>, LowerDlg::ClassName()};
    std::vector<std::string> log;
    // These three point into the tree that the scene owns after SetUp; the fixture does not delete
    // them.
    pf::Node* layer = nullptr;
    TestScreen* screen = nullptr;
    UIDlgMgr* registry = nullptr;
};

}  // namespace gg::test

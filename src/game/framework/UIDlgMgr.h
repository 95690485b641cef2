// The framework's dialog registry: clones dialogs from templates keyed by
// the dialog class's simple name (T::ClassName(), matched against the
// template's Prefab::ComponentClass()). Sits on the screen's node.
//
// GetDlg<T>() clones once and caches; InstDlg<T>() clones every call and
// caches nothing. A class with no registered template logs one error and
// gives none; nothing is cloned. Test with Contains<T>() when unsure.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/framework/MonoSingleton.h"
#include "game/framework/UIDialog.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Weak.h"

namespace gg {

class Activity;

class UIDlgMgr : public MonoSingleton<UIDlgMgr> {
  public:
    // Scene setting: the dialog templates; null entries are skipped.
    std::vector<const pf::Prefab*> dialogs;

    template <typename T>
    T* ShowDlg() {
        T* dlg = GetDlg<T>();
        if (dlg != nullptr) dlg->Show();
        return dlg;
    }
    template <typename T>
    T* GetDlg() {
        return As<T>(GetCached(T::ClassName()));
    }
    template <typename T>
    T* InstDlg() {
        return As<T>(Instantiate(T::ClassName()));
    }
    template <typename T>
    bool Contains() const {
        return dicByType.contains(T::ClassName());
    }

    // Builds a dialog from a template: an inactive node at the top level of
    // `scene`, its dialog created for `context` (which moves it under the
    // dialog layer). None, with an error logged, when the template does not
    // carry a dialog of its declared class.
    static UIDialog* Clone(const pf::Prefab& prefab, pf::Scene& scene, Activity* context);

    void Awake() override;

  protected:
    Activity* ctx = nullptr;
    std::map<std::string, const pf::Prefab*> dicByType;
    std::map<std::string, pf::Weak<UIDialog>> cacheByType;

  private:
    template <typename T>
    static T* As(UIDialog* dlg) {
        auto* typed = dynamic_cast<T*>(dlg);
        if (dlg != nullptr && typed == nullptr) ReportWrongClass(*dlg, T::ClassName());
        return typed;
    }
    static void ReportWrongClass(const UIDialog& dlg, const std::string& key);
    const pf::Prefab* Lookup(const std::string& key) const;
    UIDialog* GetCached(const std::string& key);
    UIDialog* Instantiate(const std::string& key);
};

}  // namespace gg

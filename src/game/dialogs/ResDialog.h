// The game's dialog registry: every dialog of the game is cloned from its
// template here on first use, handed to the game screen (VantorAct::Ins),
// cached and returned again on every later request.
//
// Unlike UIDlgMgr: the template map is built at the first request from the
// registered instance's `dialogs`; neither templates nor clones are
// deactivated (a clone has its template's active flag, so templates are
// stored inactive); the maps are static and shared by every instance.
//
// The scene sets `dialogs` before the first request. Later changes of the
// list are not seen, except that a new registry replacing a destroyed one
// (a rebuilt scene) brings its own list, since the old templates may be gone.
// A class without a template, or a template without a dialog of its declared
// class, is one error line and gives none; nothing is cloned.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/framework/MonoSingleton.h"
#include "game/framework/UIDialog.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/Weak.h"

namespace gg {

class ResDialog : public MonoSingleton<ResDialog> {
  public:
    // Scene setting: the dialog templates, each declaring its dialog class
    // (Prefab::ComponentClass() == T::ClassName()).
    std::vector<const pf::Prefab*> dialogs;

    // GetDlg<T>(), then Show() on it.
    template <typename T>
    static T* ShowDlg() {
        T* dlg = GetDlg<T>();
        if (dlg != nullptr) dlg->Show();
        return dlg;
    }

    // The cached dialog of class T, cloned on first use and again after its
    // node was destroyed.
    template <typename T>
    static T* GetDlg() {
        UIDialog* dlg = GetCached(
            T::ClassName(), [](pf::Node& node) -> UIDialog* { return node.GetComponent<T>(); });
        auto* typed = dynamic_cast<T*>(dlg);
        if (dlg != nullptr && typed == nullptr) ReportWrongClass(*dlg, T::ClassName());
        return typed;
    }

  private:
    using Finder = UIDialog* (*)(pf::Node&);

    static UIDialog* GetCached(const std::string& key, Finder find);
    static UIDialog* Clone(const pf::Prefab& prefab, const std::string& key, Finder find);
    static const pf::Prefab* FindTemplate(const std::string& key);
    static void FillDic();
    static void ReportWrongClass(const UIDialog& dlg, const std::string& key);

    static inline std::map<std::string, const pf::Prefab*> dialogDic;
    static inline std::map<std::string, pf::Weak<UIDialog>> dlgCache;
    // The registry whose list filled dialogDic.
    static inline pf::Weak<ResDialog> dicOwner;
};

}  // namespace gg

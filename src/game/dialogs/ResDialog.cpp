/*
 * Turns a dialog class name into one live dialog: FillDic maps names to templates, GetCached
 * reuses a living clone, and Clone builds a missing one. Both maps are keyed by the same class
 * name.
 */
#include "game/dialogs/ResDialog.h"

#include <memory>

#include "game/core/VantorAct.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace gg {

void ResDialog::FillDic() {
    // The weak owner turns null when its registry is destroyed, which forces a refill. An empty
    // map is refilled too.
    if (dicOwner && !dialogDic.empty()) return;
    // The first request, or the first since the registry that filled the map
    // went away: its templates may have gone with it.
    dialogDic.clear();
    ResDialog* registry = Ins();
    dicOwner = registry;
    for (const pf::Prefab* entry : registry->dialogs) {
        if (entry == nullptr || entry->ComponentClass().empty()) {
            pf::Log::Error(
                "ResDialog: a dialogs entry is empty or declares no dialog class; skipped");
            continue;
        }
        // If two templates declare the same class, the later one in the list wins.
        dialogDic[entry->ComponentClass()] = entry;
    }
}

const pf::Prefab* ResDialog::FindTemplate(const std::string& key) {
    FillDic();
    auto it = dialogDic.find(key);
    if (it != dialogDic.end()) return it->second;
    pf::Log::Error("ResDialog: no template for dialog class '" + key +
                   "'; add it to ResDialog.dialogs");
    return nullptr;
}

UIDialog* ResDialog::GetCached(const std::string& key, Finder find) {
    // The template is looked up before the cache, so a class the current registry lacks gives null
    // even if an old clone still lives.
    const pf::Prefab* prefab = FindTemplate(key);
    if (prefab == nullptr) return nullptr;
    auto it = dlgCache.find(key);
    // An entry whose dialog was destroyed holds null; it falls through, and Clone overwrites it.
    if (it != dlgCache.end() && it->second) return it->second.Get();
    return Clone(*prefab, key, find);
}

UIDialog* ResDialog::Clone(const pf::Prefab& prefab, const std::string& key, Finder find) {
    std::unique_ptr<pf::Node> built = prefab.Build();
    UIDialog* dlg = built ? find(*built) : nullptr;
    if (dlg == nullptr) {
        pf::Log::Error("ResDialog: template '" + prefab.Name() + "' carries no dialog of class '" +
                       key + "'");
        // The built node is still owned here, so returning destroys it before it reaches the
        // scene.
        return nullptr;
    }
    // Into the scene of the registry that holds the template.
    dicOwner->GetNode()->GetScene()->AddRoot(std::move(built));
    dlg->OnCreate(VantorAct::Ins);
    dlgCache[key] = dlg;
    return dlg;
}

void ResDialog::ReportWrongClass(const UIDialog& dlg, const std::string& key) {
    pf::Log::Error("ResDialog: the cached dialog '" + dlg.Name() + "' is not a " + key);
}

}  // namespace gg

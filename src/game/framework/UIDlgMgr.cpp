/*
 * Indexes dialog templates by class name and turns them into dialogs. A typed request goes through
 * the name lookup, then for cached requests the weak cache, and on a miss ends in Clone, which
 * builds the node, adds it to the scene and hands the dialog its screen. Awake has to fill the
 * index before a request can succeed.
 */
#include "game/framework/UIDlgMgr.h"

#include "game/framework/Activity.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace gg {

void UIDlgMgr::Awake() {
    // The dialog manager never outlives its scene, so it is never a duplicate.
    isNotDestroyOnLoad = false;
    ctx = GetComponent<Activity>();
    MonoSingleton<UIDlgMgr>::Awake();
    for (const pf::Prefab* entry : dialogs) {
        if (entry == nullptr) continue;
        if (entry->ComponentClass().empty()) {
            pf::Log::Error("UIDlgMgr: template '" + entry->Name() +
                           "' declares no dialog class; pass T::ClassName() to its Prefab");
            continue;
        }
        // With two templates for one class, the later entry wins.
        dicByType[entry->ComponentClass()] = entry;
    }
}

const pf::Prefab* UIDlgMgr::Lookup(const std::string& key) const {
    auto it = dicByType.find(key);
    if (it != dicByType.end()) return it->second;
    pf::Log::Error("UIDlgMgr: no template for dialog class '" + key +
                   "'; add it to UIDlgMgr.dialogs");
    return nullptr;
}

UIDialog* UIDlgMgr::GetCached(const std::string& key) {
    const pf::Prefab* prefab = Lookup(key);
    // Returning here also keeps Instantiate from repeating the lookup and logging the same error
    // twice.
    if (prefab == nullptr) return nullptr;
    auto it = cacheByType.find(key);
    // A cached dialog that has been destroyed leaves an empty weak reference, so it is cloned
    // again and the entry overwritten.
    if (it != cacheByType.end() && it->second) return it->second.Get();
    UIDialog* dlg = Instantiate(key);
    if (dlg != nullptr) cacheByType[key] = dlg;
    return dlg;
}

UIDialog* UIDlgMgr::Instantiate(const std::string& key) {
    const pf::Prefab* prefab = Lookup(key);
    if (prefab == nullptr || GetNode()->GetScene() == nullptr) return nullptr;
    UIDlgMgr* registered = Ins();
    // The registered manager's screen is preferred; this one's own serves when none is registered.
    return Clone(*prefab, *GetNode()->GetScene(), registered ? registered->ctx : ctx);
}

void UIDlgMgr::ReportWrongClass(const UIDialog& dlg, const std::string& key) {
    pf::Log::Error("UIDlgMgr: the template for '" + key + "' builds '" + dlg.Name() +
                   "', whose dialog is of another class");
}

UIDialog* UIDlgMgr::Clone(const pf::Prefab& prefab, pf::Scene& scene, Activity* context) {
    std::unique_ptr<pf::Node> built = prefab.Build();
    // Inactive before it joins the scene, so nothing on it wakes before Show.
    built->SetActive(false);
    auto* dlg = built->GetComponent<UIDialog>();
    if (dlg == nullptr) {
        pf::Log::Error("UIDlgMgr: template '" + prefab.Name() + "' carries no dialog of class '" +
                       prefab.ComponentClass() + "'");
        return nullptr;
    }
    // Ownership of the node passes to the scene, while dlg keeps pointing at the same component.
    scene.AddRoot(std::move(built));
    dlg->OnCreate(context);
    return dlg;
}

}  // namespace gg

/*
 * Builds a toast from a layout, labels it and hangs it under the registered component's node,
 * remembering it weakly for Cancel. Awake must have registered a component first, or a non-empty
 * message only logs an error.
 */
#include "game/framework/ToastMgr.h"

#include <exception>

#include "game/framework/ExtNode.h"
#include "game/framework/ResVeltra.h"
#include "game/framework/UIToast.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"

namespace gg {

pf::Weak<UIToast> ToastMgr::current;

UIToast* ToastMgr::Current() {
    return current.Get();
}

void ToastMgr::Awake() {
    Ins = this;
}

void ToastMgr::OnDestroy() {
    // A component that registered later has replaced this one and must stay registered.
    if (Ins == this) Ins = nullptr;
}

void ToastMgr::Show(const std::string& msg) {
    Show(ResVeltra::Ins->layToast, msg);
}

void ToastMgr::Show(const pf::Prefab* layout, const std::string& msg) {
    if (msg.empty()) return;
    if (layout == nullptr || Ins == nullptr || Ins->GetNode()->GetScene() == nullptr) {
        pf::Log::Error("ToastMgr: Show needs a toast layout and a ToastMgr in the scene");
        return;
    }
    std::unique_ptr<pf::Node> built = layout->Build();
    auto* toast = built->GetComponent<UIToast>();
    // Nothing has joined the scene yet, so returning lets the unique pointer free the built node.
    if (toast == nullptr) {
        pf::Log::Error("ToastMgr: layout '" + layout->Name() + "' carries no UIToast");
        return;
    }
    toast->SetLabel(msg);
    // Only the reference moves on; an earlier toast is not destroyed.
    current = toast;
    pf::Node* node = Ins->GetNode()->GetScene()->AddRoot(std::move(built));
    ExtNode::AddActor(Ins->GetNode(), node, true);
    node->SetLocalPosition({0, kOffsetY, 0});
}

void ToastMgr::Cancel() {
    try {
        if (UIToast* toast = current.Get()) toast->Destroy();
    } catch (const std::exception& e) {
        pf::Log::Error(std::string("ToastMgr: Cancel failed: ") + e.what());
    }
}

}  // namespace gg

/*
 * Publishes the application root through Ins, applies the screen and tween settings, and destroys
 * nodes on request. The component overload of Destroy removes the whole node, not just the
 * component.
 */
#include "game/framework/GameApp.h"

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/tween/TweenManager.h"

namespace gg {

void GameApp::Awake() {
    Ins = this;
    // The display stays on while the game runs.
    GetScreen().SetSleepTimeout(pf::Screen::kNeverSleep);
}

void GameApp::Start() {
    Tweens().Reserve(kTweenCapacity, kSequenceCapacity);
}

void GameApp::OnDestroy() {
    // An instance that has already been replaced must not clear the pointer to its successor.
    if (Ins == this) Ins = nullptr;
}

void GameApp::OnApplicationFocus(bool hasFocus) {
    pf::Log::Info(std::string("GameApp OnApplicationFocus: ") + (hasFocus ? "True" : "False"));
}

void GameApp::Destroy(pf::Node* node) {
    if (node == nullptr || node->IsDestroyPending()) return;
    // Detaching first takes the node out of its parent's children right away, although destruction
    // comes later.
    node->SetParent(nullptr, true);
    pf::Node::Destroy(node);
}

void GameApp::Destroy(pf::Component* component) {
    if (component == nullptr) return;
    Destroy(component->GetNode());
}

}  // namespace gg

/*
 * Attaches, detaches and reorders scene nodes; the AddActor overloads all end in the node-to-node
 * one.
 */
#include "game/framework/ExtNode.h"

#include <algorithm>

#include "game/framework/GameApp.h"

namespace gg {

void ExtNode::AddActor(pf::Node* parent, pf::Node* child, bool worldPositionStays) {
    if (!worldPositionStays) {
        pf::Vec3 p = child->LocalPosition();
        // x and y are cleared before attaching, so with local values kept the child lands on the
        // parent's origin with its own z.
        child->SetLocalPosition({0, 0, p.z});
    }
    child->SetParent(parent, worldPositionStays);
    child->SetAsLastSibling();
    // Scale becomes 1 in both modes, even when the world position is kept.
    child->SetLocalScale({1, 1, 1});
}

void ExtNode::AddActor(pf::Component* parent, pf::Node* child, bool worldPositionStays) {
    AddActor(parent->GetNode(), child, worldPositionStays);
}

void ExtNode::AddActor(pf::Node* parent, pf::Component* child, bool worldPositionStays) {
    AddActor(parent, child->GetNode(), worldPositionStays);
}

void ExtNode::AddActor(pf::Component* parent, pf::Component* child, bool worldPositionStays) {
    AddActor(parent->GetNode(), child->GetNode(), worldPositionStays);
}

void ExtNode::ClearChildren(pf::Node* ui, bool cleanUp) {
    // Runs backwards because each detach shortens the child list.
    for (int i = ui->ChildCount() - 1; i >= 0; --i) {
        pf::Node* child = ui->GetChild(i);
        // Detaching comes first, so the parent is empty on return; without cleanUp the children
        // live on with no parent.
        child->SetParent(nullptr, true);
        if (cleanUp) GameApp::Destroy(child);
    }
}

void ExtNode::SetZIndex(pf::Node* ui, int index) {
    pf::Node* parent = ui->Parent();
    if (parent == nullptr) return;
    int n = parent->ChildCount();
    // Among 4 siblings, 9 becomes 3 and -2 becomes 0.
    ui->SetSiblingIndex(index < n ? std::max(index, 0) : n - 1);
}

}  // namespace gg

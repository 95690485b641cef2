// Plain node operations: attaching, showing and hiding, drawing order.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"

namespace gg {

class ExtNode {
  public:
    // Appends `child` as the last child of `parent`, then sets its scale to 1.
    // Without worldPositionStays the child lands at the parent's origin.
    static void AddActor(pf::Node* parent, pf::Node* child, bool worldPositionStays);
    static void AddActor(pf::Component* parent, pf::Node* child, bool worldPositionStays);
    static void AddActor(pf::Node* parent, pf::Component* child, bool worldPositionStays);
    static void AddActor(pf::Component* parent, pf::Component* child, bool worldPositionStays);

    // Detaches every child (last first) to the top level, keeping world
    // positions; with cleanUp they are destroyed too.
    static void ClearChildren(pf::Node* ui, bool cleanUp);
    // The node's own flag; parents are not considered.
    static bool IsActive(const pf::Node* ui) { return ui->ActiveSelf(); }
    static void SetActive(pf::Node* ui, bool visible) { ui->SetActive(visible); }
    static void SetActive(pf::Component* ui, bool visible) { ui->GetNode()->SetActive(visible); }
    // index < 0 puts the node first, index >= child count puts it last.
    static void SetZIndex(pf::Node* ui, int index);
};

}  // namespace gg

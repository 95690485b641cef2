/*
 * Clones a template through its builder, falling back to an empty named node, and gives the parent
 * ownership.
 */
#include "platform/scene/Prefab.h"

namespace pf {

std::unique_ptr<Node> Prefab::Build() const {
    std::unique_ptr<Node> node = builder_ ? builder_() : nullptr;
    if (!node) node = std::make_unique<Node>(name_);
    return node;
}

Node* Prefab::Instantiate(Node& parent, bool worldPositionStays) const {
    return parent.AddChild(Build(), worldPositionStays);
}

}  // namespace pf

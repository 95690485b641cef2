// What the game fixtures share: the reference screen on the headless
// backend, and a sized rect child placed in its parent.
#pragma once

#include <string>

#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/scene/Node.h"

namespace gg::test {

inline pf::HeadlessBackend::Options ReferenceScreen() {
    pf::HeadlessBackend::Options o;
    o.width = 720;
    o.height = 1280;
    o.assetDir = GEMGRID_ASSET_DIR;
    return o;
}

inline pf::Node* RectChild(pf::Node* parent, const std::string& name, pf::Vec2 size, pf::Vec2 at) {
    pf::Node* node = parent->CreateChild(name);
    node->MakeRect().SetSize(size);
    node->SetLocalPosition({at.x, at.y, 0});
    return node;
}

}  // namespace gg::test

// Local position and scale setters that return the node for chaining.
#pragma once

#include "platform/core/Vec3.h"
#include "platform/scene/Node.h"

namespace gg {

class ExtTransLocal {
  public:
    static pf::Node* SetLocalPos(pf::Node* node, pf::Vec3 pos) {
        node->SetLocalPosition(pos);
        return node;
    }
    static pf::Node* SetLocalPos(pf::Node* node, float x, float y) {
        node->SetLocalPosition({x, y, node->LocalPosition().z});
        return node;
    }
    static void SetScale(pf::Node* ui, float sxy) { ui->SetLocalScale({sxy, sxy, sxy}); }
};

}  // namespace gg

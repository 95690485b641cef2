// What the driver's find command tells about a node: whether it is active
// and visible, where it is on screen (window pixels, origin top-left), its
// size, text, sprite, drawing alpha and whether it can be interacted with.
// Fields that do not apply to the node are null.
#pragma once

#include "app/Driver.h"

namespace pf {
class Node;
}

namespace app {

class NodeQuery {
  public:
    static Driver::Json Describe(const Driver& driver, const pf::Node& node);
    // The centre of the node's rectangle (its position without one).
    static pf::Vec2 WindowCenter(const Driver& driver, const pf::Node& node);
};

}  // namespace app

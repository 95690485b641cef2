// A runtime with helpers for tween tests. Frames of 1/8 s keep every sum of
// deltas exact, so timing checks can compare with ==.
#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/tween/TweenManager.h"
#include "tests/platform/RuntimeFixture.h"

namespace pf::test {

class TweenFixture : public RuntimeFixture {
  protected:
    static constexpr float kStep = 0.125f;

    Node* MakeNode(Vec3 position = {0, 0, 0}, std::string name = "node") {
        Node* node = runtime.scene.CreateNode(std::move(name));
        node->SetLocalPosition(position);
        return node;
    }
    void Run(float seconds) { RunSeconds(seconds, kStep); }
    float X(const Node* node) const { return node->LocalPosition().x; }
    float Y(const Node* node) const { return node->LocalPosition().y; }

    TweenManager& tweens = runtime.tweens;
};

}  // namespace pf::test

// Animation shortcuts on the tween engine. Each returns the tween or
// sequence it made, already tagged with the id of what it animates
// (Target::tag), so callers can chain settings and ExtTween::ClearActions
// can stop everything made for that component. None sets an easing: the
// engine's default applies.
#pragma once

#include "platform/core/Vec2.h"
#include "platform/scene/Component.h"
#include "platform/tween/TweenManager.h"

namespace pf {
class CanvasGroup;
class Graphic;
}  // namespace pf

namespace gg {

class Actions {
  public:
    // What an action animates and is tagged with: a component (its own id)
    // or a node standing in for its transform (the node's id).
    struct Target {
        Target(pf::Component* component);
        Target(pf::Node* node);
        pf::Node* node = nullptr;
        long tag = 0;
    };

    static pf::Sequence sequence(Target ui);
    // World position; 10 vibrations, randomness 90 degrees, fading out.
    static pf::Tween ShakePosition(Target ui, float duration, float strength);
    // To (x, y, the z the node has now); local or world position.
    static pf::Tween moveTo(Target ui, pf::Vec2 vector2, float duration, bool local);
    static pf::Tween moveTo(Target ui, float x, float y, float duration, bool local);
    static pf::Tween moveToY(Target ui, float y, float duration);
    // Local scale to (sx, sy, the z scale the node has now).
    static pf::Tween scaleTo(Target ui, float sxy, float duration);
    static pf::Tween scaleTo(Target ui, float sx, float sy, float duration);
    // The colour's alpha; red, green and blue are left as they are.
    static pf::Tween alpha(pf::Graphic* graphic, float alpha, float duration);
    static pf::Tween alpha(pf::CanvasGroup* group, float alpha, float duration);

    // The tweens of the scene the target's node is in.
    static pf::TweenManager& Tweens(Target ui);
};

}  // namespace gg

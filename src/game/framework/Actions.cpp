/*
 * Builds tweens and sequences on the manager of the scene that holds the target. Target reduces a
 * component or node to the node to move and the id to tag with. The functions that build a tween
 * check for a missing target before they ask for the manager, and then return an empty result
 * after an error line.
 */
#include "game/framework/Actions.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace gg {

// A null component gives a null node and tag 0, which the actions test for instead of failing
// here.
Actions::Target::Target(pf::Component* component)
    : node(component ? component->GetNode() : nullptr),
      tag(component ? component->GetInstanceID() : 0) {}

Actions::Target::Target(pf::Node* node) : node(node), tag(node ? node->GetInstanceID() : 0) {}

namespace {

// Returns a default tween so callers can report and leave in one statement.
pf::Tween Missing(const char* operation) {
    pf::Log::Error(std::string("Actions: ") + operation +
                   " has nothing to animate; pass a live object");
    return pf::Tween();
}

}  // namespace

// Needs a target with a node that is in a scene; callers check the node first.
pf::TweenManager& Actions::Tweens(Target ui) {
    return *ui.node->GetScene()->Services().tweens;
}

pf::Sequence Actions::sequence(Target ui) {
    if (ui.node == nullptr) {
        Missing("sequence");
        return pf::Sequence();
    }
    return Tweens(ui).NewSequence().SetTag(ui.tag);
}

pf::Tween Actions::ShakePosition(Target ui, float duration, float strength) {
    if (ui.node == nullptr) return Missing("ShakePosition");
    return Tweens(ui).ShakePosition(ui.node, duration, strength, 10, 90, true).SetTag(ui.tag);
}

pf::Tween Actions::moveTo(Target ui, pf::Vec2 vector2, float duration, bool local) {
    return moveTo(ui, vector2.x, vector2.y, duration, local);
}

pf::Tween Actions::moveTo(Target ui, float x, float y, float duration, bool local) {
    if (ui.node == nullptr) return Missing("moveTo");
    if (local) {
        // z is read when the tween is made, in the same space as the move, so the end point lies
        // at the node's present depth.
        float z = ui.node->LocalPosition().z;
        return Tweens(ui).LocalMove(ui.node, {x, y, z}, duration).SetTag(ui.tag);
    }
    float z = ui.node->WorldPosition().z;
    return Tweens(ui).Move(ui.node, {x, y, z}, duration).SetTag(ui.tag);
}

// Works in local space only, unlike moveTo, which lets the caller choose.
pf::Tween Actions::moveToY(Target ui, float y, float duration) {
    if (ui.node == nullptr) return Missing("moveToY");
    return Tweens(ui).LocalMoveY(ui.node, y, duration).SetTag(ui.tag);
}

pf::Tween Actions::scaleTo(Target ui, float sxy, float duration) {
    return scaleTo(ui, sxy, sxy, duration);
}

pf::Tween Actions::scaleTo(Target ui, float sx, float sy, float duration) {
    if (ui.node == nullptr) return Missing("scaleTo");
    float z = ui.node->LocalScale().z;
    return Tweens(ui).Scale(ui.node, {sx, sy, z}, duration).SetTag(ui.tag);
}

pf::Tween Actions::alpha(pf::Graphic* graphic, float alpha, float duration) {
    if (graphic == nullptr) return Missing("alpha");
    // The graphic turns into a Target here, which supplies its node for the lookup and its id for
    // the tag. Both lambdas hold the raw pointer, so the graphic must outlive their use.
    return Tweens(graphic)
        .FloatTo(
            graphic, [graphic] { return graphic->GetAlpha(); },
            [graphic](float a) { graphic->SetAlpha(a); }, alpha, duration)
        .SetTag(Target(graphic).tag);
}

pf::Tween Actions::alpha(pf::CanvasGroup* group, float alpha, float duration) {
    if (group == nullptr) return Missing("alpha");
    return Tweens(group)
        .FloatTo(
            group, [group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); },
            alpha, duration)
        .SetTag(Target(group).tag);
}

}  // namespace gg

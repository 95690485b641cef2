/*
 * Holds one pooled tween and turns eased progress into a property write, on a scene node or
 * through accessor functions. Begin resets settings and progress for a new life, and Clear
 * releases what the slot refers to. In between, TweenPlayer calls Startup once the delay has
 * passed and then Apply, which relies on the start values Startup stored. Both do nothing once the
 * node or target is gone.
 */
#include "platform/tween/TweenSlot.h"

namespace pf {
namespace {

// From 1 up the end value itself is returned, since a + (b - a) can round: in floats, a =
// 100000000 and b = 1 would give 0.
float Lerp(float a, float b, float e) {
    return e >= 1 ? b : a + (b - a) * e;
}

Vec3 Lerp(Vec3 a, Vec3 b, float e) {
    return e >= 1 ? b : Vec3::Lerp(a, b, e);
}

Color Lerp(Color a, Color b, float e) {
    return e >= 1 ? b : Color::Lerp(a, b, e);
}

}  // namespace

// Callbacks, accessors and weak references are not reset here, so a reused slot needs Clear first.
void TweenSlot::Begin(Kind newKind) {
    kind = newKind;
    state = State::Running;
    parent = nullptr;
    // A sequence's ease warps its whole timeline, so the linear default leaves the children their
    // own timing.
    ease = newKind == Kind::Sequence ? Ease::Linear : Easing::kDefault;
    delay = 0;
    duration = 0;
    loops = 1;
    unscaled = false;
    tag = TweenTag();
    position = 0;
    loop = 0;
    started = false;
    lastStart = 0;
}

void TweenSlot::Clear() {
    state = State::Free;
    target.Reset();
    node.Reset();
    onComplete = nullptr;
    onUpdate = nullptr;
    access = std::monostate{};
    shake.Clear();
    items.clear();
}

// A reference that was never set counts as alive, so a tween driven purely by accessors can run
// without one.
bool TweenSlot::TargetsAlive() const {
    if (target.WasSet() && !target.IsAlive()) return false;
    return !node.WasSet() || node.IsAlive();
}

void TweenSlot::Startup() {
    if (!TargetsAlive()) return;
    if (Node* n = node.Get()) ReadStart(*n);
    if (auto* f = std::get_if<FloatAccessor>(&access)) {
        // Without a getter, the start value already in the slot stands.
        if (f->get) startValue = f->get();
    } else if (auto* v = std::get_if<Vec3Accessor>(&access)) {
        if (v->get) startVec = v->get();
    } else if (auto* c = std::get_if<ColorAccessor>(&access)) {
        if (c->get) startColor = c->get();
    }
}

void TweenSlot::ReadStart(Node& n) {
    switch (kind) {
        case Kind::WorldMove:
        case Kind::Shake:
            startVec = n.WorldPosition();
            break;
        case Kind::LocalMove:
            startVec = n.LocalPosition();
            break;
        case Kind::LocalMoveX:
            startValue = n.LocalPosition().x;
            break;
        case Kind::LocalMoveY:
            startValue = n.LocalPosition().y;
            break;
        case Kind::LocalScale:
            startVec = n.LocalScale();
            break;
        case Kind::RotateZ:
            // Read back normalised, as the game sees the angle; the change
            // from there to the end is not wrapped.
            startValue = n.EulerZ();
            break;
        default:
            break;
    }
}

void TweenSlot::Apply(float eased) {
    // A callback may have destroyed the target earlier in this step.
    if (!TargetsAlive()) return;
    if (Node* n = node.Get()) {
        ApplyToNode(*n, eased);
    } else if (auto* f = std::get_if<FloatAccessor>(&access)) {
        if (f->set) f->set(Lerp(startValue, endValue, eased));
    } else if (auto* v = std::get_if<Vec3Accessor>(&access)) {
        if (v->set) v->set(Lerp(startVec, endVec, eased));
    } else if (auto* c = std::get_if<ColorAccessor>(&access)) {
        if (c->set) c->set(Lerp(startColor, endColor, eased));
    }
}

void TweenSlot::ApplyToNode(Node& n, float eased) {
    switch (kind) {
        case Kind::WorldMove:
            n.SetWorldPosition(Lerp(startVec, endVec, eased));
            break;
        case Kind::LocalMove:
            n.SetLocalPosition(Lerp(startVec, endVec, eased));
            break;
        case Kind::LocalMoveX: {
            // Reading the position again at each write keeps y and z as other code left them, so
            // separate X and Y tweens can share a node.
            Vec3 p = n.LocalPosition();
            p.x = Lerp(startValue, endValue, eased);
            n.SetLocalPosition(p);
            break;
        }
        case Kind::LocalMoveY: {
            Vec3 p = n.LocalPosition();
            p.y = Lerp(startValue, endValue, eased);
            n.SetLocalPosition(p);
            break;
        }
        case Kind::LocalScale:
            n.SetLocalScale(Lerp(startVec, endVec, eased));
            break;
        case Kind::RotateZ:
            n.SetLocalRotationZ(Lerp(startValue, endValue, eased));
            break;
        case Kind::Shake:
            // Offsets add to the stored start, not to the current position, so they do not pile up
            // from step to step.
            n.SetWorldPosition(startVec + shake.Offset(eased));
            break;
        default:
            break;
    }
}

}  // namespace pf

// What a pooled tween slot drives. Internal to the tween engine.
#pragma once

namespace pf {

enum class TweenKind {
    Sequence,
    WorldMove,
    LocalMove,
    LocalMoveX,
    LocalMoveY,
    LocalScale,
    RotateZ,
    Shake,
    Counter,
    FloatAccess,
    Vec3Access,
    ColorAccess,
};

}  // namespace pf

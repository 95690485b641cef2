// One pooled tween or sequence: its settings, its progress and the property
// it drives. Internal to the tween engine; game code holds handles instead.
//
// Startup() reads the start values; Apply(e) writes the property at eased
// progress e (cocos2d-x's update(t)). Time bookkeeping is TweenPlayer's.
#pragma once

#include <cstdint>
#include <functional>
#include <variant>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/scene/Node.h"
#include "platform/scene/Weak.h"
#include "platform/tween/Easing.h"
#include "platform/tween/SequenceItem.h"
#include "platform/tween/ShakePath.h"
#include "platform/tween/TweenKind.h"
#include "platform/tween/TweenTag.h"

namespace pf {

class TweenSlot {
  public:
    enum class State { Free, Running, Completing, Dead };
    using Kind = TweenKind;
    struct FloatAccessor {
        std::function<float()> get;  // none for a counter
        std::function<void(float)> set;
    };
    struct Vec3Accessor {
        std::function<Vec3()> get;
        std::function<void(Vec3)> set;
    };
    struct ColorAccessor {
        std::function<Color()> get;
        std::function<void(Color)> set;
    };

    // Ready for a new life as `kind`; keeps the capacity of its vectors.
    void Begin(Kind newKind);
    // Drops callbacks, accessors and children; the pool gets it back.
    void Clear();

    void Startup();
    void Apply(float eased);

    bool IsSequence() const { return kind == Kind::Sequence; }
    bool LoopsForever() const { return loops < 0; }
    // Delay plus all loops; meaningless for infinite loops.
    float Span() const { return delay + duration * float(loops); }
    // The node and the target, where set, are still live.
    bool TargetsAlive() const;

    // --- identity ----------------------------------------------------------
    int index = -1;
    std::uint32_t generation = 1;
    State state = State::Free;
    Kind kind = Kind::Sequence;
    TweenSlot* parent = nullptr;  // the sequence this one is nested in

    // --- settings ----------------------------------------------------------
    Ease ease = Easing::kDefault;
    float delay = 0;
    float duration = 0;
    int loops = 1;  // -1: forever
    bool unscaled = false;
    TweenTag tag;
    Weak<Object> target;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // --- progress ----------------------------------------------------------
    double position = 0;    // seconds since creation, delay included (top level);
                            // double so that endless loops keep their precision
    std::int64_t loop = 0;  // the loop being played
    bool started = false;

    // --- the property --------------------------------------------------------
    Weak<Node> node;
    Vec3 startVec, endVec;
    float startValue = 0, endValue = 0;
    Color startColor, endColor;
    std::variant<std::monostate, FloatAccessor, Vec3Accessor, ColorAccessor> access;
    ShakePath shake;

    // --- sequences -----------------------------------------------------------
    std::vector<SequenceItem> items;  // sorted by start
    float lastStart = 0;              // where a join goes

  private:
    void ReadStart(Node& n);
    void ApplyToNode(Node& n, float eased);
};

}  // namespace pf

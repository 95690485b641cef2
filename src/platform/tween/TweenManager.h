// The tween engine: eased property tweens on nodes (world and local moves,
// single-axis local moves, local scale, z-rotation through full turns,
// position shakes), free-number counters, tweens of any float, Vec3 or Color
// through a getter and a setter, and sequences of them. The runtime owns one
// and advances it once a frame, after the delayed actions.
//
// Owns every tween in a pool of slots that are reused; creation hands out
// small handles (Tween, Sequence) that go stale, harmlessly, when their tween
// ends. Nothing is allocated per frame once the pool and the callbacks are
// in place; Reserve pre-sizes the pool, it is never a limit.
//
// Timing: a tween reads its start values at its first update, not when it is
// made. One made before this frame's pass advances in it; one made during the
// pass (in a tween callback) waits for the next pass. Unscaled tweens follow
// real time. A tween whose node or target is destroyed is killed silently.
//
// Limits: main thread only; handles must not outlive their manager; kills by
// tag or target reach top-level tweens and sequences (nested ones go with
// their sequence). Knows nodes and objects, nothing of UI or game code.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec3.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenKind.h"
#include "platform/tween/TweenTag.h"

namespace pf {

class Node;
class Object;
class TweenSlot;

class TweenManager {
  public:
    static constexpr int kShakeVibrato = 10;
    static constexpr float kShakeRandomness = 90;

    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // --- node tweens: the node is the target unless SetTarget says more -----
    // A null node is logged and gives an inactive handle. A negative duration
    // (or one under 0.1 ms) counts as 0: the end value at the first update.
    Tween Move(Node* node, Vec3 end, float duration);  // world position
    Tween LocalMove(Node* node, Vec3 end, float duration);
    Tween LocalMoveX(Node* node, float x, float duration);  // y and z untouched
    Tween LocalMoveY(Node* node, float y, float duration);  // x and z untouched
    Tween Scale(Node* node, Vec3 end, float duration);      // local scale
    // Local z-rotation in degrees from the current angle (read normalised to
    // [0, 360)) to `endDegrees`, turning end - start with no wrapping.
    Tween RotateZ(Node* node, float endDegrees, float duration);
    // Shakes the world position in the xy plane and ends where it started
    // (see ShakePath). Linear unless eased. Duration <= 0 makes no tween.
    Tween ShakePosition(Node* node, float duration, float strength, int vibrato = kShakeVibrato,
                        float randomness = kShakeRandomness, bool fadeOut = true);

    // --- free values ---------------------------------------------------------
    // Hands the eased number from `start` to `end` to `setter` at every update.
    Tween Counter(float start, float end, float duration, std::function<void(float)> setter);
    // From get() at the first update to `end`, written through set(). Killed
    // silently once `target` is destroyed; pass the object that owns the value.
    Tween FloatTo(Object* target, std::function<float()> get, std::function<void(float)> set,
                  float end, float duration);
    Tween Vec3To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end,
                 float duration);
    Tween ColorTo(Object* target, std::function<Color()> get, std::function<void(Color)> set,
                  Color end, float duration);

    // An empty sequence: add items, then it plays from the next pass on.
    Sequence NewSequence();

    // --- kills (top-level tweens and sequences); each returns how many -------
    // See TweenHandle::Kill for what `complete` does.
    int KillTag(TweenTag tag, bool complete = false);
    int KillTarget(const Object* target, bool complete = false);
    // Those tagged with the object's identity and those targeting it.
    int KillTargetOrTag(const Object* object, bool complete = false);
    int KillAll(bool complete = false);

    // --- the frame hook ------------------------------------------------------
    void Update(float deltaTime, float unscaledDeltaTime);
    // True while any top-level tween or sequence is alive.
    bool HasActive() const { return aliveCount_ > 0; }
    int ActiveCount() const { return aliveCount_; }
    // Pre-sizes the pool for this many tweens and sequences at once.
    void Reserve(int tweens, int sequences);
    // Slots made so far, in use or free.
    int PoolSize() const { return int(slots_.size()); }

  private:
    friend class TweenHandle;
    friend class Sequence;

    TweenSlot* Resolve(int index, std::uint32_t generation) const;
    TweenSlot& Acquire(TweenKind kind);
    Tween NodeTween(TweenKind kind, Node* node, float duration, const char* operation);
    // A node tween with a vector or a single-number end value.
    Tween NodeVecTween(TweenKind kind, Node* node, Vec3 end, float duration, const char* what);
    Tween NodeFloatTween(TweenKind kind, Node* node, float end, float duration, const char* what);
    Tween Handle(const TweenSlot& slot);
    void Nest(TweenSlot& child, TweenSlot& sequence);
    void Kill(TweenSlot& slot, bool complete);
    void Complete(TweenSlot& slot);
    void Finish(TweenSlot& slot);
    void MarkDead(TweenSlot& slot);
    void Release(TweenSlot& slot);
    void Compact();
    template <typename Match>
    int KillWhere(const Match& match, bool complete);

    std::vector<std::unique_ptr<TweenSlot>> slots_;  // stable addresses
    std::vector<int> free_;
    std::vector<int> active_;  // top-level slots in creation order (and some stale)
    int aliveCount_ = 0;
    bool updating_ = false;
};

}  // namespace pf

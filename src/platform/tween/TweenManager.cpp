/*
 * Runs the pool of tween slots from creation to reuse. Acquire takes a slot from the free list or
 * makes one and enters it in active_; Update then steps the top-level slots each frame, and a
 * tween that ends goes through Finish and MarkDead. Dying and being reused are separate steps:
 * MarkDead makes handles stale at once, but only Compact, after the pass, gives slots back.
 * Callbacks may therefore create and kill tweens while a loop over active_ is running.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenPlayer.h"
#include "platform/tween/TweenSlot.h"

namespace pf {
namespace {

// Anything shorter than this (or negative, or NaN) is a zero-length tween.
constexpr float kShortestDuration = 1e-4f;

float Duration(float seconds) {
    return seconds >= kShortestDuration ? seconds : 0;
}

}  // namespace

TweenManager::TweenManager() = default;
// Defined here because the header only forward-declares TweenSlot, and destroying the unique_ptrs
// needs the complete type.
TweenManager::~TweenManager() = default;

// --- creation ---------------------------------------------------------------

TweenSlot& TweenManager::Acquire(TweenKind kind) {
    int index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = int(slots_.size());
        slots_.push_back(std::make_unique<TweenSlot>());
        slots_.back()->index = index;
        // Releasing never has to grow the free list.
        free_.reserve(slots_.capacity());
    }
    TweenSlot& slot = *slots_[size_t(index)];
    slot.Begin(kind);
    // May reallocate active_ in the middle of a pass, which is why Update and KillWhere go by
    // index and not by iterator. Slot references survive growth because each slot has its own
    // allocation.
    active_.push_back(index);
    ++aliveCount_;
    return slot;
}

Tween TweenManager::Handle(const TweenSlot& slot) {
    return Tween(this, slot.index, slot.generation);
}

Tween TweenManager::NodeTween(TweenKind kind, Node* node, float duration, const char* operation) {
    if (node == nullptr) {
        Log::Error(std::string("TweenManager: ") + operation + " on a null node; pass a live node");
        return Tween();
    }
    TweenSlot& slot = Acquire(kind);
    slot.node = Weak<Node>(node);
    // The node doubles as the target, so KillTarget(node) finds the tween without a SetTarget
    // call.
    slot.target = Weak<Object>(node);
    slot.duration = Duration(duration);
    return Handle(slot);
}

Tween TweenManager::NodeVecTween(TweenKind kind, Node* node, Vec3 end, float duration,
                                 const char* what) {
    Tween tween = NodeTween(kind, node, duration, what);
    // After a null node the handle is inactive and Slot() gives null, so the end value is simply
    // skipped.
    if (TweenSlot* slot = tween.Slot()) slot->endVec = end;
    return tween;
}

Tween TweenManager::NodeFloatTween(TweenKind kind, Node* node, float end, float duration,
                                   const char* what) {
    Tween tween = NodeTween(kind, node, duration, what);
    if (TweenSlot* slot = tween.Slot()) slot->endValue = end;
    return tween;
}

Tween TweenManager::Move(Node* node, Vec3 end, float duration) {
    return NodeVecTween(TweenKind::WorldMove, node, end, duration, "Move");
}

Tween TweenManager::LocalMove(Node* node, Vec3 end, float duration) {
    return NodeVecTween(TweenKind::LocalMove, node, end, duration, "LocalMove");
}

Tween TweenManager::LocalMoveX(Node* node, float x, float duration) {
    return NodeFloatTween(TweenKind::LocalMoveX, node, x, duration, "LocalMoveX");
}

Tween TweenManager::LocalMoveY(Node* node, float y, float duration) {
    return NodeFloatTween(TweenKind::LocalMoveY, node, y, duration, "LocalMoveY");
}

Tween TweenManager::Scale(Node* node, Vec3 end, float duration) {
    return NodeVecTween(TweenKind::LocalScale, node, end, duration, "Scale");
}

Tween TweenManager::RotateZ(Node* node, float endDegrees, float duration) {
    return NodeFloatTween(TweenKind::RotateZ, node, endDegrees, duration, "RotateZ");
}

Tween TweenManager::ShakePosition(Node* node, float duration, float strength, int vibrato,
                                  float randomness, bool fadeOut) {
    // Written as a negation so that NaN is turned away as well.
    if (!(duration > 0)) return Tween();
    Tween tween = NodeTween(TweenKind::Shake, node, duration, "ShakePosition");
    if (TweenSlot* slot = tween.Slot()) {
        slot->ease = Ease::Linear;
        // The random path is drawn now, at creation, although the node's start position is read
        // only at the first update.
        slot->shake.Build(duration, strength, vibrato, randomness, fadeOut);
    }
    return tween;
}

Tween TweenManager::Counter(float start, float end, float duration,
                            std::function<void(float)> setter) {
    TweenSlot& slot = Acquire(TweenKind::Counter);
    slot.duration = Duration(duration);
    slot.startValue = start;
    slot.endValue = end;
    // The start value is given by the caller, so there is no getter.
    slot.access = TweenSlot::FloatAccessor{nullptr, std::move(setter)};
    return Handle(slot);
}

Tween TweenManager::FloatTo(Object* target, std::function<float()> get,
                            std::function<void(float)> set, float end, float duration) {
    TweenSlot& slot = Acquire(TweenKind::FloatAccess);
    slot.target = Weak<Object>(target);
    slot.duration = Duration(duration);
    slot.endValue = end;
    // The getter is only stored here; calling it now would miss changes made to the value before
    // the first update.
    slot.access = TweenSlot::FloatAccessor{std::move(get), std::move(set)};
    return Handle(slot);
}

Tween TweenManager::Vec3To(Object* target, std::function<Vec3()> get, std::function<void(Vec3)> set,
                           Vec3 end, float duration) {
    TweenSlot& slot = Acquire(TweenKind::Vec3Access);
    slot.target = Weak<Object>(target);
    slot.duration = Duration(duration);
    slot.endVec = end;
    slot.access = TweenSlot::Vec3Accessor{std::move(get), std::move(set)};
    return Handle(slot);
}

Tween TweenManager::ColorTo(Object* target, std::function<Color()> get,
                            std::function<void(Color)> set, Color end, float duration) {
    TweenSlot& slot = Acquire(TweenKind::ColorAccess);
    slot.target = Weak<Object>(target);
    slot.duration = Duration(duration);
    slot.endColor = end;
    slot.access = TweenSlot::ColorAccessor{std::move(get), std::move(set)};
    return Handle(slot);
}

Sequence TweenManager::NewSequence() {
    TweenSlot& slot = Acquire(TweenKind::Sequence);
    return Sequence(this, slot.index, slot.generation);
}

// --- lookup and nesting -----------------------------------------------------

TweenSlot* TweenManager::Resolve(int index, std::uint32_t generation) const {
    // Also catches a default handle, whose index is -1.
    if (index < 0 || index >= int(slots_.size())) return nullptr;
    TweenSlot* slot = slots_[size_t(index)].get();
    // MarkDead raises the generation: a handle made at generation 5 stops matching once the slot
    // reads 6, even after the slot is reused.
    if (slot->generation != generation) return nullptr;
    bool alive =
        slot->state == TweenSlot::State::Running || slot->state == TweenSlot::State::Completing;
    return alive ? slot : nullptr;
}

void TweenManager::Nest(TweenSlot& child, TweenSlot& sequence) {
    child.parent = &sequence;
    // Acquire counted the child as top-level. A sequence and two tweens count as 3 when made and
    // as 1 once both are nested. The child's index stays in active_ until the next Compact, so
    // loops over that list have to skip slots with a parent.
    --aliveCount_;
}

// --- kills ------------------------------------------------------------------

void TweenManager::Kill(TweenSlot& slot, bool complete) {
    if (complete) {
        Complete(slot);
    } else {
        MarkDead(slot);
    }
}

void TweenManager::Complete(TweenSlot& slot) {
    // Stops a second completion, for example when a completion callback calls Kill(true) on its
    // own handle.
    if (slot.state != TweenSlot::State::Running) return;
    if (slot.LoopsForever() || !slot.TargetsAlive()) {
        MarkDead(slot);
        return;
    }
    // Set before the jump, so that a Complete of the same slot from inside it returns at the check
    // above.
    slot.state = TweenSlot::State::Completing;
    // A false result ends the matter here, without the completion callback.
    if (!TweenPlayer::JumpToEnd(slot)) return;
    Finish(slot);
}

// Runs the completion callback once, then the tween is gone.
void TweenManager::Finish(TweenSlot& slot) {
    slot.state = TweenSlot::State::Completing;
    std::uint32_t generation = slot.generation;
    if (slot.onComplete) slot.onComplete();
    // The callback may have killed this tween through its handle. The generation has then moved
    // on, and the slot must not be marked a second time.
    if (slot.generation == generation) MarkDead(slot);
}

// Handles go stale at once; the slot returns to the pool at the next
// compaction, so a callback that is running now is never destroyed under it.
void TweenManager::MarkDead(TweenSlot& slot) {
    if (slot.state != TweenSlot::State::Running && slot.state != TweenSlot::State::Completing) {
        return;
    }
    // A nested slot already left the count in Nest.
    if (slot.parent == nullptr) --aliveCount_;
    slot.state = TweenSlot::State::Dead;
    ++slot.generation;
    // Children die with their sequence, so handles to them go stale in the same call. The check at
    // the top skips any that are already dead.
    for (SequenceItem& item : slot.items) {
        if (item.child != nullptr) MarkDead(*item.child);
    }
}

template <typename Match>
int TweenManager::KillWhere(const Match& match, bool complete) {
    int killed = 0;
    // Tweens made by completion callbacks are not part of this kill.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& slot = *slots_[size_t(active_[i])];
        // The state is read when the slot's turn comes, so a tween killed by an earlier completion
        // callback is neither killed nor counted again.
        if (slot.parent != nullptr || slot.state != TweenSlot::State::Running) continue;
        if (!match(slot)) continue;
        Kill(slot, complete);
        ++killed;
    }
    return killed;
}

int TweenManager::KillTag(TweenTag tag, bool complete) {
    return KillWhere([tag](const TweenSlot& s) { return s.tag.Matches(tag); }, complete);
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    // Without this, null would match every slot whose weak target reads as null.
    if (target == nullptr) return 0;
    return KillWhere([target](const TweenSlot& s) { return s.target.Get() == target; }, complete);
}

int TweenManager::KillTargetOrTag(const Object* object, bool complete) {
    if (object == nullptr) return 0;
    TweenTag tag = TweenTag::OfObject(object);
    return KillWhere(
        [object, tag](const TweenSlot& s) {
            // Testing both in one pass counts a tween that meets both once. Two separate kills
            // would let the second reach tweens made by the first one's completion callbacks.
            return s.target.Get() == object || s.tag.Matches(tag);
        },
        complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenSlot&) { return true; }, complete);
}

// --- the frame --------------------------------------------------------------

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    // A nested pass would end in Compact, which shrinks active_ under the outer loop and clears
    // slots whose callbacks are still running.
    if (updating_) {
        Log::Error("TweenManager: Update called from a tween callback; ignored");
        return;
    }
    updating_ = true;
    // Tweens made during the pass wait for the next one.
    size_t count = active_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenSlot& slot = *slots_[size_t(active_[i])];
        if (slot.parent != nullptr || slot.state != TweenSlot::State::Running) continue;
        // Checked before Step, so a tween is not advanced on a destroyed node. It goes to MarkDead
        // and not to Finish, which keeps the completion callback from running.
        if (!slot.TargetsAlive()) {
            MarkDead(slot);
            continue;
        }
        float delta = slot.unscaled ? unscaledDeltaTime : deltaTime;
        if (TweenPlayer::Step(slot, delta)) Finish(slot);
    }
    updating_ = false;
    // Has to wait until the loop is over, since it moves the indices that the loop walks.
    Compact();
}

void TweenManager::Release(TweenSlot& slot) {
    // Children are reached through the items, so they are released before the slot itself is
    // cleared. This is the only way back to the pool for a nested slot, which Compact drops from
    // active_.
    for (SequenceItem& item : slot.items) {
        if (item.child != nullptr) Release(*item.child);
    }
    slot.Clear();
    free_.push_back(slot.index);
}

// Keeps live top-level slots in order; returns dead ones to the pool. Nested
// slots leave the list here and return with their sequence.
void TweenManager::Compact() {
    // Filters in place; kept never overtakes the read position, so no unread index is overwritten.
    // With 4, 7, 2, 9 in the list, 7 dead and 2 nested, the list becomes 4, 9 and 7 goes to the
    // free list.
    size_t kept = 0;
    for (int index : active_) {
        TweenSlot& slot = *slots_[size_t(index)];
        if (slot.parent != nullptr) continue;
        if (slot.state == TweenSlot::State::Dead) Release(slot);
        // The state is read again after Release, so Clear must not leave it Running, or the slot
        // would be in active_ and free_ at once.
        if (slot.state == TweenSlot::State::Running) active_[kept++] = index;
    }
    active_.resize(kept);
}

void TweenManager::Reserve(int tweens, int sequences) {
    // The total covers the whole pool, including slots in use: with 20 slots made, Reserve(50, 10)
    // adds 40. A total at or below the present size adds none, and negative counts are taken as 0.
    int total = std::max(0, tweens) + std::max(0, sequences);
    slots_.reserve(size_t(total));
    active_.reserve(size_t(total));
    free_.reserve(size_t(total));
    while (int(slots_.size()) < total) {
        int index = int(slots_.size());
        slots_.push_back(std::make_unique<TweenSlot>());
        slots_.back()->index = index;
        free_.push_back(index);
    }
}

}  // namespace pf

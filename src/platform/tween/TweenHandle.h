// A handle to a tween or sequence of a TweenManager: a slot index and the
// generation of that slot's current life. Copy it freely and keep it as long
// as you like (but not past the manager). Once its tween has ended, been
// killed or completed, the handle reads as inactive and every method does
// nothing; a later tween reusing the slot is never reached through it.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Easing.h"
#include "platform/tween/TweenTag.h"

namespace pf {

class Object;
class TweenManager;
class TweenSlot;

class TweenHandle {
  public:
    TweenHandle() = default;

    // True from creation until it ends or is killed (false during its own
    // completion callback).
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    bool IsSequence() const;
    // True while it is part of a sequence (its sequence plays it).
    bool IsNested() const;
    // Seconds of one loop, delay not included; 0 when inactive.
    float Duration() const;
    std::int64_t CompletedLoops() const;
    TweenTag Tag() const;

    // Without `complete`: stops where it stands, no callback. With it: every
    // property jumps to its end value, the completion callback runs once and
    // callbacks passed on the way do not; a tween that loops forever is only
    // stopped. A nested tween cannot be killed on its own (logged).
    void Kill(bool complete = false);

    bool operator==(const TweenHandle& o) const {
        return manager_ == o.manager_ && index_ == o.index_ && generation_ == o.generation_;
    }

  protected:
    TweenHandle(TweenManager* manager, int index, std::uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}

    TweenSlot* Slot() const;
    TweenManager* Manager() const { return manager_; }

    void DoSetEase(Ease ease);
    void DoSetDelay(float seconds);
    void DoSetLoops(int loops);
    void DoOnComplete(std::function<void()> callback);
    void DoOnUpdate(std::function<void()> callback);
    void DoSetTag(TweenTag tag);
    void DoSetTarget(Object* target);
    void DoSetUpdate(bool unscaled);

  private:
    friend class TweenManager;
    friend class Sequence;

    TweenManager* manager_ = nullptr;
    int index_ = -1;
    std::uint32_t generation_ = 0;
};

}  // namespace pf

// Time bookkeeping of tweens and sequences (cocos2d-x's step(dt)): delay,
// loops, the end, and walking a sequence's timeline. The interpolation
// itself is TweenSlot::Apply. Internal to the tween engine.
//
// Callbacks may kill or complete anything, the tween being played included;
// every walk stops as soon as its top-level tween is no longer playing.
#pragma once

#include <cstdint>

namespace pf {

class TweenSlot;
struct SequenceItem;

class TweenPlayer {
  public:
    // Moves a top-level tween `delta` seconds on. True when it reached its
    // end (and its callbacks did not kill it); the caller completes it.
    static bool Step(TweenSlot& root, float delta);
    // Puts every property at its end value without running any callback.
    // False when a setter killed the tween on the way.
    static bool JumpToEnd(TweenSlot& root);

  private:
    struct Walk {
        TweenSlot* root;
        std::uint32_t generation;
        bool silent;  // a jump to the end: no callbacks
        bool Stopped() const;
    };

    static bool Goto(TweenSlot& s, double position, const Walk& walk);
    static bool GotoInstant(TweenSlot& s, const Walk& walk);
    static void Render(TweenSlot& s, float local, const Walk& walk);
    static void RenderSequence(TweenSlot& s, float local, const Walk& walk);
    // False when the walk has to stop.
    static bool RenderItem(SequenceItem& item, float x, const Walk& walk);
    static void Rewind(TweenSlot& s);
};

}  // namespace pf

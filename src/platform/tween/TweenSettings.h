// The chainable settings shared by tweens and sequences; each returns the
// handle it was called on so that calls read as one sentence:
//   tweens.LocalMoveY(node, 3, 0.4f).SetEase(Ease::OutCubic).SetTag(id);
// On an inactive handle every setting does nothing.
#pragma once

#include <functional>
#include <utility>

#include "platform/tween/TweenHandle.h"

namespace pf {

template <typename Self>
class TweenSettings : public TweenHandle {
  public:
    TweenSettings() = default;

    Self& SetEase(Ease ease) {
        DoSetEase(ease);
        return Me();
    }
    // Waits this long before it starts (once, not per loop). Only before it
    // has started or joined a sequence.
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    // 1 by default; -1 (any negative) forever; 0 counts as 1. Only before it
    // has started or joined a sequence.
    Self& SetLoops(int loops) {
        DoSetLoops(loops);
        return Me();
    }
    // Runs once at the end (or on a kill with completion); replaces any
    // earlier one.
    Self& OnComplete(std::function<void()> callback) {
        DoOnComplete(std::move(callback));
        return Me();
    }
    // Runs after every step that changed its properties.
    Self& OnUpdate(std::function<void()> callback) {
        DoOnUpdate(std::move(callback));
        return Me();
    }
    Self& SetTag(TweenTag tag) {
        DoSetTag(tag);
        return Me();
    }
    // Killed silently once `target` is destroyed; KillTarget finds it by it.
    Self& SetTarget(Object* target) {
        DoSetTarget(target);
        return Me();
    }
    // True: advances on unscaled time. Decided by the top-level tween.
    Self& SetUpdate(bool unscaled) {
        DoSetUpdate(unscaled);
        return Me();
    }

  protected:
    using TweenHandle::TweenHandle;

  private:
    Self& Me() { return static_cast<Self&>(*this); }
};

}  // namespace pf

// A handle to a sequence: a timeline of nested tweens, sequences, pauses and
// callbacks that runs linearly in time (each nested tween keeps its easing).
// Items can only be added before the sequence starts; an item's place in the
// timeline is fixed when it is added, so set a tween's delay and loops
// first. A nested item is played by its sequence only: it is no longer
// updated, found by tag or killed on its own. A nested item that loops
// forever plays once (logged).
#pragma once

#include <functional>

#include "platform/tween/TweenSettings.h"

namespace pf {

class Sequence final : public TweenSettings<Sequence> {
  public:
    Sequence() = default;

    // At the current end of the timeline.
    Sequence& Append(const TweenHandle& item);
    // At the start time of the item added just before (0 when there is none).
    Sequence& Join(const TweenHandle& item);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const TweenHandle& item);
    // Empty time at the end.
    Sequence& AppendInterval(float seconds);
    // A zero-length item at the end.
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

  private:
    friend class TweenManager;
    using TweenSettings<Sequence>::TweenSettings;

    TweenSlot* Editable(const char* operation) const;
};

}  // namespace pf

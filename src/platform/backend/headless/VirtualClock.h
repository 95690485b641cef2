// Time for a run without a real clock: the caller advances it, and frames
// fall on a fixed grid of `frameSeconds`. Time not yet worth a whole frame is
// kept, so advancing 0.5 s twice runs the same frames as 1 s once.
#pragma once

#include "platform/backend/BackendOnly.h"

namespace pf {

class VirtualClock {
  public:
    explicit VirtualClock(double frameSeconds = 1.0 / 45.0);

    double FrameSeconds() const { return frameSeconds_; }
    // Seconds advanced so far.
    double Now() const { return now_; }
    // Advances by `seconds` (negative counts as 0); returns the frames now due.
    int Advance(double seconds);
    // Exactly one frame, due at once.
    void AdvanceOneFrame();

  private:
    double frameSeconds_;
    double now_ = 0;
    long framesDue_ = 0;  // frames whose start time has been passed
};

}  // namespace pf

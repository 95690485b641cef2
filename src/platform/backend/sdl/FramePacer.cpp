/*
 * Schedules frames from the caller's clock, with negative next_ and last_ meaning no frame has
 * begun.
 */
#include "platform/backend/sdl/FramePacer.h"

#include <algorithm>

namespace pf {

void FramePacer::SetRate(int framesPerSecond) {
    period_ = 1.0 / double(framesPerSecond > 0 ? framesPerSecond : kDefaultRate);
}

double FramePacer::WaitTime(double now) const {
    return next_ < 0 ? 0 : std::max(0.0, next_ - now);
}

double FramePacer::BeginFrame(double now) {
    double delta = last_ < 0 ? period_ : now - last_;
    last_ = now;
    next_ = next_ < 0 ? now + period_ : next_ + period_;
    // A late frame restarts the grid here, so missed slots are dropped.
    if (next_ <= now) next_ = now + period_;
    return delta;
}

}  // namespace pf

#include "platform/backend/headless/VirtualClock.h"

#include <cmath>

namespace pf {

VirtualClock::VirtualClock(double frameSeconds)
    : frameSeconds_(frameSeconds > 0 ? frameSeconds : 1.0 / 45.0) {}

int VirtualClock::Advance(double seconds) {
    if (!(seconds > 0)) return 0;
    now_ += seconds;
    // A small tolerance keeps 45 steps of 1/45 from losing a frame to rounding.
    long due = long(std::floor(now_ / frameSeconds_ + 1e-6));
    int frames = due > framesDue_ ? int(due - framesDue_) : 0;
    if (due > framesDue_) framesDue_ = due;
    return frames;
}

void VirtualClock::AdvanceOneFrame() {
    now_ += frameSeconds_;
    ++framesDue_;
}

}  // namespace pf

// Frame timing of the desktop loop: frames fall on a fixed grid at the
// target rate, the loop sleeps until the next one, and a loop that fell
// behind (a stall, a debugger) starts a fresh grid instead of racing to
// catch up. Times are seconds from any monotonic origin.
#pragma once

#include "platform/backend/BackendOnly.h"

namespace pf {

class FramePacer {
  public:
    static constexpr int kDefaultRate = 60;

    // A rate of 0 or less (not set) means kDefaultRate.
    void SetRate(int framesPerSecond);
    double Period() const { return period_; }

    // Seconds until the next frame is due (0 when due).
    double WaitTime(double now) const;
    // Starts the frame due at `now`; returns the real delta since the last.
    double BeginFrame(double now);

  private:
    double period_ = 1.0 / kDefaultRate;
    double next_ = -1;
    double last_ = -1;
};

}  // namespace pf

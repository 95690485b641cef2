#include "platform/time/Clock.h"

#include <algorithm>

namespace pf {

int Clock::BeginFrame(float realDelta) {
    float cap = std::max(kMaxDelta, fixedDeltaTime);
    float delta = std::clamp(realDelta, 0.0f, cap);
    ++frameCount_;
    unscaledDeltaTime_ = delta;
    unscaledTime_ += delta;
    deltaTime_ = paused_ ? 0 : delta * timeScale_;
    time_ += deltaTime_;
    if (fixedDeltaTime <= 0) return 0;
    // A small tolerance keeps rounding from dropping a step that is due.
    int steps = 0;
    while (fixedTime_ + fixedDeltaTime <= time_ + 1e-6) {
        fixedTime_ += fixedDeltaTime;
        ++steps;
    }
    return steps;
}

void Clock::BeginFixedStep() {
    inFixedStep_ = true;
}
void Clock::EndFixedStep() {
    inFixedStep_ = false;
}

}  // namespace pf

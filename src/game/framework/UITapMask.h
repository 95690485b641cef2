// A timed input lock: its node (a cover that catches taps) stays active
// while the time budget lasts, counted down in game time, and deactivates
// itself when the budget runs out. At time scale 0 a lock never runs out.
#pragma once

#include "platform/scene/Component.h"

namespace gg {

class UITapMask : public pf::Component {
  public:
    static inline UITapMask* Ins = nullptr;

    // The lock lasts `time` from now; 0 or less is released by the next frame step.
    void Set(float time);
    // Extends the lock (negative: shortens it).
    void Add(float time);
    float Current() const { return current; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    float current = 0;
};

}  // namespace gg

// A dialog's rewarded-video request. Each request gets a new ticket; the
// host's "earned" counts only for the newest one, only while its owner is
// alive, and only until the owner closes it (when it hides, pays or is shown
// again), so a late or stray host result changes nothing.
#pragma once

#include <functional>

#include "platform/scene/Weak.h"

namespace pf {
class Component;
}

namespace gg::Veltra {

class RewardedVideo {
  public:
    // Asks the host for the video of (scene, portal); `earned` runs when the
    // host reports this request earned.
    void Request(const char* scene, const char* portal, pf::Component& owner,
                 std::function<void()> earned);
    // No result of a request made so far counts any more.
    void Close() { open_ = 0; }

  private:
    // The ticket of the request waiting for its result; 0 when none.
    int open_ = 0;
    int last_ = 0;
};

}  // namespace gg::Veltra

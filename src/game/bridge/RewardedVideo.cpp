#include "game/bridge/RewardedVideo.h"

#include <string>

#include "game/bridge/VeltraBridge.h"
#include "platform/scene/Component.h"

namespace gg::Veltra {

void RewardedVideo::Request(const char* scene, const char* portal, pf::Component& owner,
                            std::function<void()> earned) {
    int ticket = open_ = ++last_;
    // The request lives in its owner, so a live owner means a live request.
    VeltraBridge::Plat()->AdRewardShow(
        scene, portal,
        [this, alive = pf::Weak<pf::Component>(&owner), ticket, earned = std::move(earned)] {
            if (alive && ticket == open_) earned();
        },
        nullptr);
}

}  // namespace gg::Veltra

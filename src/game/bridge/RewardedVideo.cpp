#include "game/bridge/RewardedVideo.h"

#include <string>

#include "game/bridge/HostPlat.h"
#include "platform/scene/Component.h"

namespace gg::Veltra {

void RewardedVideo::Request(std::string_view caller, const char* scene, const char* portal,
                            pf::Component& owner, std::function<void()> earned) {
    IVeltraBridge* plat = HostPlat::For(caller, std::string("AdRewardShow ") + scene);
    if (plat == nullptr) return;
    int ticket = open_ = ++last_;
    // The request lives in its owner, so a live owner means a live request.
    plat->AdRewardShow(
        scene, portal,
        [this, alive = pf::Weak<pf::Component>(&owner), ticket, earned = std::move(earned)] {
            if (alive && ticket == open_) earned();
        },
        nullptr);
}

}  // namespace gg::Veltra

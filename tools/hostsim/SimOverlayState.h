// What the desktop host simulator is showing, for the overlay that draws it
// and for tests. Sizes are screen pixels; ads sit at the bottom of the screen.
#pragma once

#include <optional>
#include <string>

namespace hostsim {

struct SimOverlayState {
    enum class Modal { None, Splash, Interstitial, Rewarded, ExitConfirm };

    struct AdBox {
        std::string scene;
        int width = 0;
        int height = 0;
        bool operator==(const AdBox&) const = default;
    };

    Modal modal = Modal::None;
    std::string modalScene;
    // Seconds left: the splash until it closes by itself, the interstitial
    // until its close button shows, the rewarded video until it is earned.
    float countdown = 0;
    bool closable = false;
    std::optional<AdBox> banner;
    std::optional<AdBox> native;
    std::string toast;  // empty: no toast
    float toastLeft = 0;
};

}  // namespace hostsim

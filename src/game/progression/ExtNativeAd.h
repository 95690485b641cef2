// The native ad that a dialog shows while it is active: subscribing its
// handler to the bridge's CBAdNativeShow with the show request, the matching
// unsubscribe with the hide request, and the lift that raises the dialog's
// "Content" child above the ad the host laid out.
#pragma once

#include <string>

#include "game/bridge/VeltraBridge.h"

namespace pf {
class Component;
}

namespace gg {

class ExtNativeAd {
  public:
    static constexpr const char* kContent = "Content";
    // Canvas units above a dialog's content height that its ribbon and close
    // button take; the lift keeps them on the screen.
    static constexpr float kRoomAboveContent = 60;

    // Subscribes dlg->OnAdNativeShow, then asks the host for the ad of `scene`.
    template <typename T>
    static void Show(T* dlg, const std::string& scene) {
        Veltra::VeltraBridge::Ins()->CBAdNativeShow.Add(dlg, &T::OnAdNativeShow);
        Veltra::VeltraBridge::Plat()->AdNativeShow(scene);
    }

    // The reverse of Show. Quiet when the bridge has gone first (scene teardown).
    template <typename T>
    static void Hide(T* dlg, const std::string& scene) {
        Veltra::VeltraBridge* bridge = Veltra::VeltraBridge::Ins();
        if (bridge == nullptr) return;
        bridge->CBAdNativeShow.Remove(dlg, &T::OnAdNativeShow);
        if (Veltra::VeltraBridge::Plat() != nullptr)
            Veltra::VeltraBridge::Plat()->AdNativeHide(scene);
    }

    // y = h / S * H + (H - C) * -0.5: H the dialog's height in canvas units,
    // S the screen height and h the ad's height in pixels, C the content height;
    // h is kept within the screen and y so that the content stays on it.
    static float LiftY(float dialogHeight, int screenHeight, int adHeight, float contentHeight);

    // Puts the dialog's "Content" at (0, y, 0) when y is above 0; else nothing moves.
    static void Lift(const pf::Component& dialog, int adHeight, float contentHeight);
};

}  // namespace gg

// Draws what the host simulator shows, in the game window, on a top canvas of
// its own: the full-screen ad (interstitial with its close button, rewarded
// video with its countdown, the splash ad), the question before leaving, the
// banner and native-ad placeholders at their reported sizes, and toasts.
// A full-screen ad catches every touch, as a real one would.
//
// It also drives the simulator: each frame it ticks its timers on unscaled
// real time and passes on the screen size, pauses the game while a
// full-screen ad covers it, and keeps the frame loop awake while a timer
// runs or an answer waits for the bridge.
#pragma once

#include <memory>

#include "hostsim/HostSimulator.h"
#include "platform/scene/Component.h"

namespace pf {
class Image;
class Runtime;
class Text;
class CanvasScaler;
}  // namespace pf

namespace hostsim {

class HostSimOverlay : public pf::Component {
  public:
    static constexpr int kSortingOrder = 30000;

    // A top-level node named "HostSimOverlay" that survives scene changes.
    static HostSimOverlay* Create(pf::Scene& scene, std::shared_ptr<HostSimulator> simulator);

    void Update() override;

  private:
    struct Parts {
        pf::Image* banner = nullptr;
        pf::Text* bannerText = nullptr;
        pf::Image* native = nullptr;
        pf::Text* nativeText = nullptr;
        pf::Node* modal = nullptr;
        pf::Text* title = nullptr;
        pf::Text* countdown = nullptr;
        pf::Node* close = nullptr;
        pf::Text* closeText = nullptr;
        pf::Node* yes = nullptr;
        pf::Node* no = nullptr;
        pf::Image* toast = nullptr;
        pf::Text* toastText = nullptr;
    };

    void Build();
    void BuildModal();
    void Sync();
    static std::string NativeCaption(const SimOverlayState& s);
    void SyncModal();
    void SyncAd(pf::Image* box, pf::Text* label, const std::optional<SimOverlayState::AdBox>& ad,
                const std::string& caption);
    void SyncPause(pf::Runtime& runtime);
    bool TimersRunning() const;

    std::shared_ptr<HostSimulator> sim_;
    pf::CanvasScaler* scaler_ = nullptr;
    Parts parts_;
    int shownRevision_ = -1;
    int shownSeconds_ = -1;
    bool pausedGame_ = false;
};

}  // namespace hostsim

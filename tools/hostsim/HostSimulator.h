// The desktop stand-in for the native host SDK, so the desktop game is fully
// playable: it answers every call the way a real SDK would, with JSON
// messages posted to its incoming queue.
//
//   interstitial   shows; its close button appears after a moment; closing
//                  reports success. With no fill it reports failure at once.
//   rewarded video a countdown; running out earns the reward, closing early
//                  does not. With no fill it reports "no fill".
//   native ad      reports its laid-out size and shows a placeholder until
//                  hidden. The banner appears when the game is up. Both
//                  follow the screen's width and are laid out and reported
//                  again when the screen changes size.
//   splash ad      on an OPPO build (id ending "nearme.gamecenter"), at start.
//   toast, analytics (JSON lines in <data dir>/analytics.jsonl), leaving the
//   game (asks first, then calls onQuit).
//
// Timers run on real, unscaled time through Tick. Every call is logged with
// its sequence number. State is for the overlay to draw (HostSimOverlay).
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "hostsim/AnalyticsLog.h"
#include "hostsim/SimOverlayState.h"
#include "platform/host/HostChannel.h"

namespace hostsim {

struct SimSettings {
    std::string appId;
    std::filesystem::path dataDir;  // empty: analytics only in the log
    int screenWidth = 720;
    int screenHeight = 1280;
    float splashSeconds = 3;
    float interstitialCloseDelay = 1;
    float rewardSeconds = 5;
    float toastSeconds = 2;
    float longToastSeconds = 3.5f;
    bool noFill = false;
};

class HostSimulator : public pf::HostChannel {
  public:
    static constexpr const char* kBannerScene = "Banner";

    explicit HostSimulator(SimSettings settings);

    void CallStatic(int sequence, const std::string& method, const Args& args) override;

    // Advances the ads' and the toast's timers by real seconds.
    void Tick(float realSeconds);

    // The player's answers on the overlay.
    void CloseAd();  // the close or skip button of the showing ad
    void AnswerExit(bool leave);

    // Switches "no fill" on or off for every later request.
    void SetNoFill(bool on);
    bool NoFill() const { return settings_.noFill; }
    // The player came back from the home screen.
    void SimulateHomeResume();
    // Lays the banner and a native ad out again for a new size.
    void SetScreenSize(int width, int height);
    // A full-screen ad (splash, interstitial, rewarded video) is in front of
    // the game, which a phone then pauses.
    bool CoversGame() const;

    const SimOverlayState& Overlay() const { return state_; }
    // Bumped on every change of Overlay() other than its timers.
    int Revision() const { return revision_; }

    // Asked to leave the game after the player agreed.
    std::function<void()> onQuit;

  private:
    using Handler = void (HostSimulator::*)(int sequence, const Args& args);
    static Handler Find(const std::string& method);

    void OnAppLogo(int sequence, const Args& args);
    void OnGameExit(int sequence, const Args& args);
    void OnToast(int sequence, const Args& args);
    void OnAnaly(int sequence, const Args& args);
    void OnInterstitial(int sequence, const Args& args);
    void OnReward(int sequence, const Args& args);
    void OnNativeShow(int sequence, const Args& args);
    void OnNativeHide(int sequence, const Args& args);

    void ShowModal(SimOverlayState::Modal modal, const std::string& scene, float countdown,
                   bool closable);
    void EndModal(bool earned);
    void ShowToast(const std::string& text, float seconds);
    SimOverlayState::AdBox AdOf(const std::string& scene, int referenceHeight) const;
    void Relayout(SimOverlayState::AdBox& box, int referenceHeight, const std::string& method);
    void Answer(const std::string& method, const std::string& scene, int isOk);
    void AnswerShow(const std::string& method, const SimOverlayState::AdBox& box);
    void Changed() { ++revision_; }

    SimSettings settings_;
    AnalyticsLog analytics_;
    SimOverlayState state_;
    int revision_ = 0;
};

}  // namespace hostsim

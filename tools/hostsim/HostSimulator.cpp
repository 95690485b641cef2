/*
 * Turns named game calls into changes of one overlay state and JSON messages back to the game.
 * CallStatic finds a handler by name; the handlers open a modal, set a toast, lay out a box, or
 * answer at once. A modal ad then waits for Tick or CloseAd, and both finish it through EndModal,
 * which posts its result. Visible changes go through Changed, so a reader of the state can compare
 * revisions, while the running timers change without one.
 */
#include "hostsim/HostSimulator.h"

#include <charconv>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/host/HostCall.h"

namespace hostsim {
namespace {

using Modal = SimOverlayState::Modal;

// Native ads and the banner are laid out at these heights on a 720-wide screen.
constexpr int kNativeHeight = 300;
constexpr int kBannerHeight = 112;
constexpr int kReferenceWidth = 720;

// A missing argument and a null one both read as an empty string, so handlers need not check how
// many arguments came.
std::string Arg(const pf::HostChannel::Args& args, size_t i) {
    return i < args.size() && args[i] ? *args[i] : std::string();
}

// Invalid UTF-8 in a string is replaced rather than making the dump throw, so odd text from a call
// can still be logged and sent back.
std::string Dump(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// What the host opens for the channel page's categories.
const char* PageOf(const std::string& category) {
    static const std::map<std::string, const char*> pages = {
        {"email", "the mail form"},
        {"privacy", "the privacy policy"},
        {"term_of_service", "the terms of service"},
        {"more", "the page of more games"},
        {"cadpa", "the CADPA notice"}};
    auto it = pages.find(category);
    // Null marks a category without a page; OnAnaly then records the event and shows no toast.
    return it == pages.end() ? nullptr : it->second;
}

}  // namespace

HostSimulator::HostSimulator(SimSettings settings)
    : settings_(std::move(settings)), analytics_(settings_.dataDir) {}

// The names must match the game's calls exactly; an unknown one gives null, which CallStatic logs
// and drops without an answer.
HostSimulator::Handler HostSimulator::Find(const std::string& method) {
    static const std::map<std::string, Handler> handlers = {
        {"AppLogo", &HostSimulator::OnAppLogo},
        {"AppGameExit", &HostSimulator::OnGameExit},
        {"AppToast", &HostSimulator::OnToast},
        {"AppAnaly", &HostSimulator::OnAnaly},
        {"AdInterstitialShow", &HostSimulator::OnInterstitial},
        {"AdRewardShow", &HostSimulator::OnReward},
        {"AdNativeShow", &HostSimulator::OnNativeShow},
        {"AdNativeHide", &HostSimulator::OnNativeHide}};
    auto it = handlers.find(method);
    return it == handlers.end() ? nullptr : it->second;
}

void HostSimulator::CallStatic(int sequence, const std::string& method, const Args& args) {
    std::string call = "#";
    call += std::to_string(sequence) + " " + method;
    // Logged before the lookup, so an unknown method leaves its arguments in the log too.
    pf::Log::Info("hostsim: " + call + " " +
                  Dump(pf::HostCall{sequence, method, args}.ToJson()["args"]));
    Handler handler = Find(method);
    if (handler == nullptr) {
        pf::Log::Error("hostsim: " + call + " is no host method; ignored");
        return;
    }
    (this->*handler)(sequence, args);
}

void HostSimulator::OnAppLogo(int, const Args&) {
    if (settings_.appId.ends_with("nearme.gamecenter")) {
        ShowModal(Modal::Splash, "Splash", settings_.splashSeconds, true);
    }
    // No fill holds back only the banner here; the splash above has already been shown by then.
    if (settings_.noFill) return;
    state_.banner = AdOf(kBannerScene, kBannerHeight);
    Changed();
    AnswerShow("CbAdBannerShow", *state_.banner);
}

void HostSimulator::OnGameExit(int, const Args&) {
    // The request is dropped, not queued: once the modal is gone, the game has to ask again. A
    // second request while the question is open ends here too.
    if (state_.modal != Modal::None) {
        pf::Log::Info("hostsim: leaving the game waits for the showing ad");
        return;
    }
    ShowModal(Modal::ExitConfirm, "", 0, false);
}

void HostSimulator::OnToast(int, const Args& args) {
    std::string time = Arg(args, 1);
    int value = 0;
    // Text that is no number, or too large for an int, leaves value at 0 and gives the short
    // toast. "1" gives the long one, "0" and "-1" the short one.
    std::from_chars(time.data(), time.data() + time.size(), value);
    ShowToast(Arg(args, 0), value > 0 ? settings_.longToastSeconds : settings_.toastSeconds);
}

void HostSimulator::OnAnaly(int sequence, const Args& args) {
    std::string category = Arg(args, 0);
    // Each category is recorded, with or without a page. A missing second argument is passed on as
    // nullopt, distinct from an empty string.
    analytics_.Append(sequence, category, args.size() > 1 ? args[1] : std::nullopt);
    if (const char* page = PageOf(category)) {
        ShowToast(std::string("The host opens ") + page, settings_.toastSeconds);
    }
}

void HostSimulator::OnInterstitial(int, const Args& args) {
    std::string scene = Arg(args, 0);
    if (state_.modal != Modal::None || settings_.noFill) {
        pf::Log::Info("hostsim: no interstitial for \"" + scene + "\"");
        Answer("CbAdInterstitialRst", scene, 0);
        return;
    }
    float delay = settings_.interstitialCloseDelay;
    // With a delay of 1 the ad opens unclosable and Tick unlocks it after a second; with 0 it can
    // be closed from the start.
    ShowModal(Modal::Interstitial, scene, delay, delay <= 0);
}

void HostSimulator::OnReward(int, const Args& args) {
    std::string scene = Arg(args, 0);
    // Tested before the showing modal, so with no fill on, the game gets the no-fill message even
    // while another ad is up. A busy screen alone gives a failed result instead.
    if (settings_.noFill) {
        Post(Dump({{"Method", "CbAdRewardNoFill"}, {"Scene", scene}}));
        return;
    }
    if (state_.modal != Modal::None) {
        Answer("CbAdRewardRst", scene, 0);
        return;
    }
    ShowModal(Modal::Rewarded, scene, settings_.rewardSeconds, true);
}

void HostSimulator::OnNativeShow(int, const Args& args) {
    std::string scene = Arg(args, 0);
    if (settings_.noFill) {
        pf::Log::Info("hostsim: no native ad for \"" + scene + "\"");
        return;
    }
    // There is a single native slot: a new scene replaces the box of the previous one.
    state_.native = AdOf(scene, kNativeHeight);
    Changed();
    AnswerShow("CbAdNativeShow", *state_.native);
}

void HostSimulator::OnNativeHide(int, const Args& args) {
    // A hide naming another scene is ignored, so a late hide for a replaced ad leaves the newer
    // one in place.
    if (!state_.native || state_.native->scene != Arg(args, 0)) return;
    state_.native.reset();
    Changed();
}

void HostSimulator::Tick(float realSeconds) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(realSeconds > 0)) return;
    // The toast comes before the modal's early returns, so it also runs out while no ad is showing
    // or the exit question is open.
    if (state_.toastLeft > 0) {
        state_.toastLeft -= realSeconds;
        if (state_.toastLeft <= 0) {
            state_.toastLeft = 0;
            state_.toast.clear();
            Changed();
        }
    }
    if (state_.modal == Modal::None || state_.modal == Modal::ExitConfirm) return;
    // An interstitial that is already unlocked stays at 0 and waits here for CloseAd.
    if (state_.countdown <= 0) return;
    // With a delay of 1 and steps of 0.4 the countdown goes 0.6, 0.2, -0.2; the third step sets it
    // to 0 and unlocks the button.
    state_.countdown -= realSeconds;
    if (state_.countdown > 0) return;
    state_.countdown = 0;
    if (state_.modal == Modal::Interstitial) {
        state_.closable = true;
        Changed();
    } else {
        EndModal(true);  // the splash ends by itself; a video watched to the end is earned
    }
}

void HostSimulator::CloseAd() {
    switch (state_.modal) {
        case Modal::Splash:
            EndModal(false);
            break;
        case Modal::Interstitial:
            if (state_.closable) EndModal(true);
            break;
        case Modal::Rewarded:
            EndModal(false);
            break;  // closed before the countdown ran out
        case Modal::None:
        case Modal::ExitConfirm:
            break;
    }
}

void HostSimulator::AnswerExit(bool leave) {
    // An answer that arrives with no question open does nothing.
    if (state_.modal != Modal::ExitConfirm) return;
    state_.modal = Modal::None;
    Changed();
    if (!leave) return;
    pf::Log::Info("hostsim: the player leaves the game");
    if (onQuit) onQuit();
}

// Overwrites the current modal without posting a result for it, so the interstitial, reward and
// exit handlers check for None first.
void HostSimulator::ShowModal(Modal modal, const std::string& scene, float countdown,
                              bool closable) {
    state_.modal = modal;
    state_.modalScene = scene;
    state_.countdown = countdown > 0 ? countdown : 0;
    state_.closable = closable;
    Changed();
}

// Scene and kind are copied first because the reset wipes them, and the reset comes before the
// post, so the state is free for a new ad when the answer goes out. Only a rewarded video uses
// earned; a closed interstitial reports 1 regardless.
void HostSimulator::EndModal(bool earned) {
    Modal ended = state_.modal;
    std::string scene = state_.modalScene;
    state_.modal = Modal::None;
    state_.modalScene.clear();
    state_.countdown = 0;
    state_.closable = false;
    Changed();
    if (ended == Modal::Splash) Post(Dump({{"Method", "CbAdSplashClose"}}));
    if (ended == Modal::Interstitial) Answer("CbAdInterstitialRst", scene, 1);
    if (ended == Modal::Rewarded) Answer("CbAdRewardRst", scene, earned ? 1 : 0);
}

// A new toast replaces the current one and restarts its time.
void HostSimulator::ShowToast(const std::string& text, float seconds) {
    state_.toast = text;
    state_.toastLeft = seconds;
    Changed();
}

SimOverlayState::AdBox HostSimulator::AdOf(const std::string& scene, int referenceHeight) const {
    int width = settings_.screenWidth;
    // Scales by width alone: on a 1080-wide screen 300 becomes 450 and 112 becomes 168. Working in
    // double lets lround round to the nearest pixel, where integer division would cut off the
    // fraction.
    int height = int(std::lround(double(referenceHeight) * width / kReferenceWidth));
    return {scene, width, height};
}

void HostSimulator::Answer(const std::string& method, const std::string& scene, int isOk) {
    Post(Dump({{"Method", method}, {"Scene", scene}, {"IsOk", isOk}}));
}

void HostSimulator::AnswerShow(const std::string& method, const SimOverlayState::AdBox& box) {
    Post(Dump(
        {{"Method", method}, {"Scene", box.scene}, {"Width", box.width}, {"Height", box.height}}));
}

void HostSimulator::SetNoFill(bool on) {
    // Ads already showing stay; just the requests that follow are affected.
    settings_.noFill = on;
    pf::Log::Info(std::string("hostsim: no fill ") + (on ? "on" : "off"));
    ShowToast(std::string("Host simulator: no fill ") + (on ? "on" : "off"),
              settings_.toastSeconds);
}

void HostSimulator::SimulateHomeResume() {
    Post(Dump({{"Method", "CbAppResumeByHome"}}));
}

void HostSimulator::SetScreenSize(int width, int height) {
    if (width == settings_.screenWidth && height == settings_.screenHeight) return;
    settings_.screenWidth = width;
    settings_.screenHeight = height;
    // An SDK lays its ads out again for a new screen size and reports them anew.
    if (state_.banner) Relayout(*state_.banner, kBannerHeight, "CbAdBannerShow");
    if (state_.native) Relayout(*state_.native, kNativeHeight, "CbAdNativeShow");
}

void HostSimulator::Relayout(SimOverlayState::AdBox& box, int referenceHeight,
                             const std::string& method) {
    SimOverlayState::AdBox sized = AdOf(box.scene, referenceHeight);
    // A change of screen height alone yields the same box, so nothing is posted. Otherwise box, a
    // reference into state_, is updated before the game is told.
    if (sized == box) return;
    box = sized;
    Changed();
    AnswerShow(method, box);
}

// The exit question is a modal too, but does not count as covering the game.
bool HostSimulator::CoversGame() const {
    Modal m = state_.modal;
    return m == Modal::Splash || m == Modal::Interstitial || m == Modal::Rewarded;
}

}  // namespace hostsim

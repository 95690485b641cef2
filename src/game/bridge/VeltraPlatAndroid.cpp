/*
 * Turns each game request into a named call with string arguments and sends it through CallStatic,
 * which numbers it and hands it to the host channel. The two ad requests that expect an outcome
 * first park their callbacks in the live bridge, then send. Without a channel the call is logged
 * and dropped.
 */
#include "game/bridge/VeltraPlatAndroid.h"

#include "game/bridge/VeltraBridge.h"
#include "platform/core/Log.h"

namespace gg::Veltra {

VeltraPlatAndroid::VeltraPlatAndroid() : VeltraPlatAndroid(pf::HostChannel::Current()) {}

VeltraPlatAndroid::VeltraPlatAndroid(std::shared_ptr<pf::HostChannel> channel)
    : bridge(std::move(channel)) {}

void VeltraPlatAndroid::CallStatic(const std::string& method, const pf::HostChannel::Args& args) {
    int sequence = VeltraBridge::Sequence();
    if (bridge) {
        bridge->CallStatic(sequence, method, args);
    } else {
        pf::Log::Error(
            "VeltraPlatAndroid: no host channel installed (pf::HostChannel::SetCurrent "
            "before the bridge is created); \"" +
            method + "\" was not sent");
    }
    // Runs on the unsent path too, so a dropped call still uses up its number: a drop at 4 leaves
    // 5 for the next call.
    VeltraBridge::AdvanceSequence();
}

void VeltraPlatAndroid::AppLogoOver() {
    CallStatic("AppLogo", {});
}

void VeltraPlatAndroid::AppGameExit() {
    CallStatic("AppGameExit", {});
}

void VeltraPlatAndroid::AppToast(const std::string& content, int time) {
    CallStatic("AppToast", {content, std::to_string(time)});
}

void VeltraPlatAndroid::AppAnaly(const std::string& category,
                                 const std::optional<std::string>& json) {
    CallStatic("AppAnaly", {category, json});
}

void VeltraPlatAndroid::AdInterstitialShow(const std::string& Scene, Action okCB, Action failCB) {
    // Stored before sending, so an answer that arrives during the call already finds its
    // callbacks. Each outcome has one slot, so a new request replaces the pair of an earlier one.
    if (VeltraBridge* ins = VeltraBridge::Ins()) {
        ins->CBAdInterstitialOk = std::move(okCB);
        ins->CBAdInterstitialFail = std::move(failCB);
    }
    CallStatic("AdInterstitialShow", {Scene});
}

void VeltraPlatAndroid::AdRewardShow(const std::string& Scene, const std::string& Portal,
                                     Action okCB, Action failCB) {
    if (VeltraBridge* ins = VeltraBridge::Ins()) {
        ins->CBAdRewardOk = std::move(okCB);
        ins->CBAdRewardFail = std::move(failCB);
    }
    CallStatic("AdRewardShow", {Scene, Portal});
}

void VeltraPlatAndroid::AdNativeShow(const std::string& Scene) {
    CallStatic("AdNativeShow", {Scene});
}

void VeltraPlatAndroid::AdNativeHide(const std::string& Scene) {
    CallStatic("AdNativeHide", {Scene});
}

}  // namespace gg::Veltra

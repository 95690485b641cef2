// The Android platform object: each operation is one call of the host bridge
// class's static OnMsgByGame(int sequence, String method, String[] args),
// reached through the host channel the app installed (JNI on Android, the
// simulator or a recorder on desktop). Main thread only.
#pragma once

#include <memory>

#include "game/bridge/IVeltraBridge.h"
#include "platform/host/HostChannel.h"

namespace gg::Veltra {

class VeltraPlatAndroid : public IVeltraBridge {
  public:
    // Resolves the installed channel (pf::HostChannel::Current) once.
    VeltraPlatAndroid();
    explicit VeltraPlatAndroid(std::shared_ptr<pf::HostChannel> channel);

    using IVeltraBridge::AppAnaly;
    void AppLogoOver() override;
    void AppGameExit() override;
    void AppToast(const std::string& content, int time) override;
    void AppAnaly(const std::string& category, const std::optional<std::string>& json) override;
    void AdInterstitialShow(const std::string& Scene, Action okCB, Action failCB) override;
    void AdRewardShow(const std::string& Scene, const std::string& Portal, Action okCB,
                      Action failCB) override;
    void AdNativeShow(const std::string& Scene) override;
    void AdNativeHide(const std::string& Scene) override;

    // Stamps the call with VeltraBridge::Sequence() and advances it once the
    // host has returned.
    void CallStatic(const std::string& method, const pf::HostChannel::Args& args);

    // The host channel; null when the app installed none.
    pf::HostChannel* Bridge() const { return bridge.get(); }

  private:
    const std::shared_ptr<pf::HostChannel> bridge;
};

}  // namespace gg::Veltra

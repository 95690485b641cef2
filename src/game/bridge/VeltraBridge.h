// The game's end of the native bridge: the one live component that owns the
// platform object (Plat), the running call number (Sequence), the callback
// fields through which the host's answers reach the game, and the reply
// handlers keyed by call number.
//
// Host messages arrive in the installed host channel's queue from any thread;
// the bridge's own Update drains it every frame on the main thread and hands
// each text to OnMsgByNative. Tests and tools may call OnMsgByNative directly.
//
// An error raised by a reply handler, a callback field's action or a
// subscriber is caught here and logged; a malformed message is logged once
// and changes nothing.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "game/bridge/AdShowSubscribers.h"
#include "game/bridge/IVeltraBridge.h"
#include "platform/scene/Component.h"
#include "platform/scene/Weak.h"

namespace gg::Veltra {

class VeltraPlatAndroid;

class VeltraBridge : public pf::Component {
  public:
    using Action = std::function<void()>;
    using ReplyHandler = std::function<void(const nlohmann::json& message)>;

    // Longer messages are refused unread; real ones are well under 1 KiB.
    static constexpr size_t kMaxMessageBytes = 64 * 1024;
    static constexpr const char* kNoFillToast =
        "Ads is not ready\xEF\xBC\x8C"  // U+FF0C, the full-width comma
        "please try later or check your network.";

    VeltraBridge();
    ~VeltraBridge() override;

    // The live bridge, or null before its creation step.
    static VeltraBridge* Ins();
    // The platform object of Ins; null while there is no bridge.
    static IVeltraBridge* Plat();
    // The number that the next outgoing call will carry; starts at 1.
    static int Sequence();

    // One host message as JSON text; main thread only.
    void OnMsgByNative(const std::string& json);

    Action CBAppHomeResume;
    Action CbAdSplashClose;
    Action CBAdRewardNoFill;
    Action CBAdInterstitialOk;
    Action CBAdInterstitialFail;
    Action CBAdRewardOk;
    Action CBAdRewardFail;
    std::function<void(int state)> CBAdVideoState;
    AdShowSubscribers CBAdBannerShow{"CBAdBannerShow"};
    AdShowSubscribers CBAdNativeShow{"CBAdNativeShow"};
    // Removed after the first message that carries their number.
    std::map<int, ReplyHandler> Callbacks;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    friend class VeltraPlatAndroid;
    static void AdvanceSequence() { ++sequence_; }

    bool ReadMessage(const std::string& json, nlohmann::json& message) const;
    void RunReply(int key, const nlohmann::json& message);

    std::unique_ptr<VeltraPlatAndroid> plat;
    bool duplicate_ = false;

    static inline pf::Weak<VeltraBridge> ins_;
    static inline int sequence_ = 1;
};

}  // namespace gg::Veltra

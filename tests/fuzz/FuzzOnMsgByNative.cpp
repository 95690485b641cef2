// libFuzzer harness for VeltraBridge::OnMsgByNative: whatever text the host
// sends, the bridge logs it away or dispatches it, and never crashes. Every
// field, subscriber and a few reply handlers are armed, and the actions make
// new requests while they run, so dispatch and re-entry are both exercised.
//
// scripts/fuzz SECONDS builds it with clang and runs it; fuzz_replay runs the corpus through
// it in ctest (see CMakeLists.txt beside this file).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "game/bridge/VeltraBridge.h"
#include "platform/Runtime.h"
#include "platform/core/Log.h"
#include "platform/host/RecordingHost.h"

namespace {

using gg::Veltra::VeltraBridge;

struct Harness {
    Harness() {
        pf::Log::SetStderr(false);
        pf::HostChannel::SetCurrent(host);
        bridge = runtime.scene.CreateNode("VeltraBridge")->AddComponent<VeltraBridge>();
        runtime.Frame(1.0f / 45);
        Arm();
    }

    void Arm() {
        auto request = [] { VeltraBridge::Plat()->AdRewardShow("Revive", "Revive", [] {}, {}); };
        bridge->CbAdSplashClose = request;
        bridge->CBAdInterstitialOk = request;
        bridge->CBAdInterstitialFail = [] { throw 1; };
        bridge->CBAdRewardOk = request;
        bridge->CBAdRewardFail = request;
        bridge->CBAdVideoState = [](int state) {
            if (state < 0) VeltraBridge::Plat()->AppToast("state", state);
        };
        bridge->CBAdNativeShow.Remove(this);
        bridge->CBAdNativeShow.Add(this, [this](const std::string&, int w, int) {
            if (w % 2 == 1) bridge->CBAdNativeShow.Remove(this);
        });
        bridge->CBAdBannerShow.Remove(this);
        bridge->CBAdBannerShow.Add(this, [](const std::string&, int, int h) {
            VeltraBridge::Plat()->AdNativeShow(std::to_string(h));
        });
        // From 1: a message without a "Sequence" reads as 0 and must reach the dispatch by
        // method, not a reply handler.
        for (int key = 1; key <= 4; ++key) {
            bridge->Callbacks[key] = [this, key](const nlohmann::json&) {
                bridge->Callbacks[key + 1] = nullptr;
            };
        }
    }

    std::shared_ptr<pf::RecordingHost> host = std::make_shared<pf::RecordingHost>();
    pf::Runtime runtime;
    VeltraBridge* bridge = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Harness harness;
    harness.bridge->OnMsgByNative(std::string(reinterpret_cast<const char*>(data), size));
    harness.host->TakeCalls();
    harness.Arm();
    return 0;
}

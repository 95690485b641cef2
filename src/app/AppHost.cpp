/*
 * Picks the one host channel a run uses and installs it as the current one for as long as this
 * object lives. The constructor fills just one of the three pointers, and the other methods go by
 * which one is set. Construct it before the scene is built and call AddOverlay afterwards.
 */
#include "app/AppHost.h"

#include "app/CommandLine.h"
#include "hostsim/HostSimOverlay.h"
#include "hostsim/HostSimulator.h"
#include "platform/Runtime.h"
#include "platform/host/HostChannel.h"
#include "platform/host/RecordingHost.h"

#ifdef __ANDROID__
#include <SDL_system.h>

#include "platform/host/jni/JniBridgeNames.h"
#include "platform/host/jni/JniHostChannel.h"
#endif

namespace app {
namespace {

#ifdef __ANDROID__
// SDL's activity started the game from a Java thread, so the JVM is at hand
// and its class loader sees the app's host classes.
std::shared_ptr<pf::HostChannel> PhoneHost() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    JavaVM* vm = nullptr;
    // Without an environment the second test is skipped, and either failure passes a null VM on
    // instead of ending the start-up.
    if (env == nullptr || env->GetJavaVM(&vm) != JNI_OK) vm = nullptr;
    return std::make_shared<pf::JniHostChannel>(vm, pf::JniBridgeNames::kAndroidClass);
}
#endif

}  // namespace

AppHost::AppHost(const Options& options, const pf::Runtime& rt,
                 const std::filesystem::path& dataDir) {
#ifdef __ANDROID__
    phone_ = PhoneHost();
    pf::HostChannel::SetCurrent(phone_);
    return;
#endif
    // An explicit host beats the mode's default: --driver with --host sim runs the simulator,
    // --driver alone records.
    bool record = options.hostGiven ? options.host == "record" : options.driver;
    if (record) {
        recording_ = std::make_shared<pf::RecordingHost>();
        pf::HostChannel::SetCurrent(recording_);
        return;
    }
    hostsim::SimSettings settings;
    // Read once here, so the identifier must already be set on the runtime.
    settings.appId = rt.screen.AppIdentifier();
    settings.dataDir = dataDir;
    settings.screenWidth = rt.screen.Width();
    settings.screenHeight = rt.screen.Height();
    sim_ = std::make_shared<hostsim::HostSimulator>(settings);
    pf::HostChannel::SetCurrent(sim_);
}

AppHost::~AppHost() {
    pf::HostChannel::SetCurrent(nullptr);
}

void AppHost::AddOverlay(pf::Runtime& rt, std::function<void()> onQuit) {
    // Without a simulator there is no overlay, and onQuit is dropped uncalled.
    if (!sim_) return;
    sim_->onQuit = std::move(onQuit);
    hostsim::HostSimOverlay::Create(rt.scene, sim_);
}

}  // namespace app

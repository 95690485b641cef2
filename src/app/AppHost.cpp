#include "app/AppHost.h"

#include "app/CommandLine.h"
#include "hostsim/HostSimOverlay.h"
#include "hostsim/HostSimulator.h"
#include "platform/Runtime.h"
#include "platform/host/HostChannel.h"
#include "platform/host/RecordingHost.h"

namespace app {

AppHost::AppHost(const Options& options, const pf::Runtime& rt,
                 const std::filesystem::path& dataDir) {
    bool record = options.hostGiven ? options.host == "record" : options.driver;
    if (record) {
        recording_ = std::make_shared<pf::RecordingHost>();
        pf::HostChannel::SetCurrent(recording_);
        return;
    }
    hostsim::SimSettings settings;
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
    if (!sim_) return;
    sim_->onQuit = std::move(onQuit);
    hostsim::HostSimOverlay::Create(rt.scene, sim_);
}

}  // namespace app

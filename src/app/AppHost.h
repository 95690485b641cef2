// The host SDK stand-in of one run, installed as the host channel before the
// scene is built and removed when the run ends: the desktop simulator, or
// the recording host that answers nothing (for the driver and tests).
//
//   --host record, or --driver without --host   the recording host
//   otherwise (--host sim, the default)           the simulator with its overlay
//   on Android, always                           the app's Java side over JNI
#pragma once

#include <filesystem>
#include <functional>
#include <memory>

namespace pf {
class HostChannel;
class RecordingHost;
class Runtime;
}  // namespace pf

namespace hostsim {
class HostSimulator;
}

namespace app {

struct Options;

class AppHost {
  public:
    AppHost(const Options& options, const pf::Runtime& rt, const std::filesystem::path& dataDir);
    ~AppHost();
    AppHost(const AppHost&) = delete;
    AppHost& operator=(const AppHost&) = delete;

    // After the scene is built: the simulator's overlay on top of it, and
    // what the simulator does when the player agrees to leave.
    void AddOverlay(pf::Runtime& rt, std::function<void()> onQuit);

    // None unless this run records.
    const std::shared_ptr<pf::RecordingHost>& Recording() const { return recording_; }
    bool IsSimulator() const { return sim_ != nullptr; }

  private:
    std::shared_ptr<pf::HostChannel> phone_;  // Android only
    std::shared_ptr<pf::RecordingHost> recording_;
    std::shared_ptr<hostsim::HostSimulator> sim_;
};

}  // namespace app

/*
 * Turns the command line into one finished run: parse, prepare the runtime, install a host, load
 * the sprites, then hand over to the driver, screenshot or window mode. The modes share one Run, a
 * bundle of references to objects living in Main, so it must not outlast that call. Order matters:
 * the identifier is set before the host reads it, and the host is in place before the content is
 * built. Each mode creates its own backend and calls Run::Build, and its result becomes the exit
 * status.
 */
#include "app/App.h"

#include "app/AppHost.h"

#include <iostream>

#include "app/CommandLine.h"
#include "app/DataDir.h"
#include "app/Driver.h"
#include "app/DriverCommands.h"
#include "platform/Runtime.h"
#include "platform/assets/AssetDir.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/sdl/SdlApp.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

#ifndef GEMGRID_VERSION
#define GEMGRID_VERSION "0"
#endif

namespace app {
namespace {

constexpr int kHeadlessWidth = 720;
constexpr int kHeadlessHeight = 1280;

// Each side falls back on its own: width 1080 with height 0 gives 1080 x 1280.
pf::HeadlessBackend::Options HeadlessOptions(const App::Run& run) {
    const Options& options = run.options;
    pf::HeadlessBackend::Options headless;
    headless.assetDir = run.assets.dir;
    headless.width = options.width > 0 ? options.width : kHeadlessWidth;
    headless.height = options.height > 0 ? options.height : kHeadlessHeight;
    return headless;
}

// Headless runs end with their input or their one frame, not by the host.
void LeaveIgnored() {
    pf::Log::Info("App: the host asked to leave the game; a headless run ends on its own");
}

}  // namespace

int App::Main(const std::vector<std::string>& args, const Content& content) {
    std::string error;
    std::optional<Options> options = CommandLine::Parse(args, error);
    if (!options) {
        // A bad command line reports to standard error, while requested help goes to standard
        // output and counts as success.
        std::cerr << "gemgrid: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (options->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (options->version) {
        std::cout << "gemgrid " << GEMGRID_VERSION << "\n";
        return 0;
    }
    Assets assets;
    assets.dir = pf::AssetDir::Default();
    int status = 0;
    {
        // The block sets the teardown order: the host goes first and uninstalls its channel, then
        // the runtime, and last the assets declared outside it.
        pf::Runtime rt;
        std::filesystem::path dataDir = Prepare(rt, *options);
        AppHost host(*options, rt, dataDir);
        assets.spriteNames = pf::SpriteManifest::Load(assets.dir / "sprites", assets.sprites);
        Run run{rt, *options, content, assets, host};
        // The driver wins when a screenshot path is given too; the window is what remains when
        // neither is asked for.
        if (options->driver) {
            status = RunDriver(run);
        } else if (!options->screenshot.empty()) {
            status = RunScreenshot(run);
        } else {
            status = RunWindow(run);
        }
    }
    // Placed after the block so that messages from the teardown of host and runtime can still
    // reach the log file.
    pf::Log::OpenFile("");
    return status;
}

std::filesystem::path App::Prepare(pf::Runtime& rt, const Options& options) {
    std::filesystem::path dataDir = DataDir::Resolve(options.dataDir);
    // The file is tried only when the folder could be ensured, so this error means the folder is
    // there but the log is not writable. Neither failure stops the run.
    if (DataDir::Ensure(dataDir) && !pf::Log::OpenFile((dataDir / "gemgrid.log").string())) {
        pf::Log::Error("Data: cannot write the log file in " + dataDir.string());
    }
    // Seeding happens before the content is built, so random choices made while building repeat as
    // well.
    if (options.seed) pf::Random::Seed(*options.seed);
    if (!options.appId.empty()) rt.screen.SetAppIdentifier(options.appId);
    // Only the exact word "memory" avoids the disk; any other value gets the SQLite store in the
    // data folder.
    if (options.store == "memory") {
        rt.SetStore(std::make_unique<pf::MemoryStore>());
    } else {
        rt.SetStore(std::make_unique<pf::SqliteStore>(dataDir));
    }
    return dataDir;
}

void App::Run::Build(std::function<void()> onQuit) const {
    // Content may come without a builder; the host's overlay is still added.
    if (content.build) content.build(rt, assets);
    host.AddOverlay(rt, std::move(onQuit));
}

int App::RunWindow(const Run& run) {
    // A second window on the same progress could only confuse: refuse before it opens.
    if (run.rt.Store().Problem() == pf::KeyValueStore::SaveProblem::InUseElsewhere) {
        std::cerr << "gemgrid: another gemgrid is already using the data folder "
                  << DataDir::Resolve(run.options.dataDir).string() << "; close it first\n";
        return 1;
    }
    pf::SdlApp::Options window;
    window.assetDir = run.assets.dir;
    // The width alone decides whether both sizes are taken from the options; otherwise the window
    // keeps its own defaults.
    if (run.options.width > 0) {
        window.width = run.options.width;
        window.height = run.options.height;
    }
    // The scene is built before the window is made, so its sprites decode while the window starts.
    std::unique_ptr<pf::SdlApp> sdl = pf::SdlApp::Open(
        run.rt, window, [&run](pf::SdlApp& loop) { run.Build([&loop] { loop.Quit(); }); });
    if (!sdl) return 1;
    return sdl->Run();
}

int App::RunDriver(const Run& run) {
    pf::HeadlessBackend backend(run.rt, HeadlessOptions(run));
    run.Build(LeaveIgnored);
    // The scene's start steps run before the first command sees it.
    backend.Frame();
    Driver driver(backend);
    DriverCommands::AddTo(driver);
    if (run.content.addDriverCommands) run.content.addDriverCommands(driver);
    // Unsynced, standard input tells how much of it is already waiting (see Driver::Run).
    std::ios::sync_with_stdio(false);
    driver.Run(std::cin, std::cout);
    return 0;
}

int App::RunScreenshot(const Run& run) {
    pf::HeadlessBackend backend(run.rt, HeadlessOptions(run));
    run.Build(LeaveIgnored);
    // The scene advances by the requested amount before the picture is taken, and a picture that
    // cannot be saved makes the exit status 1.
    backend.Step(run.options.after);
    return backend.SavePng(run.options.screenshot) ? 0 : 1;
}

}  // namespace app

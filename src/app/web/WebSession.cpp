/*
 * Starts the game in a browser page and leaves it running on the page's events. Run fills the
 * runtime first, then opens the canvas, then has the scene built, and only after that starts what
 * will drive the frames. That is the driver page or the animation loop, never both; the two kinds
 * of session share the runtime, the store and the asset setup.
 */
#include "app/web/WebSession.h"

#include "app/CommandLine.h"
#include "app/DriverCommands.h"
#include "app/web/WebDriverPage.h"
#include "platform/assets/SpriteManifest.h"
#include "platform/audio/NullMixer.h"
#include "platform/backend/sdl/SdlMixer.h"
#include "platform/backend/web/WebCanvas.h"
#include "platform/backend/web/WebHostChannel.h"
#include "platform/backend/web/WebLoop.h"
#include "platform/backend/web/WebSyncedStore.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/host/HostChannel.h"
#include "platform/store/SqliteStore.h"

namespace app {
namespace {
constexpr int kDriverWidth = 720;
constexpr int kDriverHeight = 1280;
}  // namespace

bool WebSession::Start(const Options& options, const App::Content& content) {
    // Lives as long as the page: the browser calls into it after main().
    auto* session = new WebSession();
    // A started session is left on the heap, since it owns the runtime, the loop and the driver
    // page that later events use. When Run fails, the delete frees what it had set up so far.
    if (session->Run(options, content)) return true;
    delete session;
    return false;
}

void WebSession::PrepareRuntime(const Options& options) {
    if (options.seed) pf::Random::Seed(*options.seed);
    if (!options.appId.empty()) rt_.screen.SetAppIdentifier(options.appId);
    auto store = std::make_unique<pf::WebSyncedStore>(std::make_unique<pf::SqliteStore>(kDataDir));
    // Taken before the move: the runtime owns the store from the next line on, and the driver page
    // or the loop works through this plain pointer.
    store_ = store.get();
    rt_.SetStore(std::move(store));
    pf::HostChannel::SetCurrent(std::make_shared<pf::WebHostChannel>(options.driver));
    assets_.dir = kAssetDir;
    assets_.spriteNames = pf::SpriteManifest::Load(assets_.dir / "sprites", assets_.sprites);
}

bool WebSession::Run(const Options& options, const App::Content& content) {
    PrepareRuntime(options);
    pf::WebCanvas::Options canvasOptions;
    canvasOptions.assetDir = assets_.dir;
    // Each side falls back on its own: a width of 0 with a height of 900 gives 720 by 900.
    canvasOptions.width = options.width > 0 ? options.width : kDriverWidth;
    canvasOptions.height = options.height > 0 ? options.height : kDriverHeight;
    if (options.driver) {
        pf::HeadlessBackend::Options headless;
        headless.assetDir = assets_.dir;
        headless.width = canvasOptions.width;
        headless.height = canvasOptions.height;
        // The page has no canvas yet; its Start receives one after the scene is built.
        driverPage_ = std::make_unique<WebDriverPage>(rt_, headless, store_);
        DriverCommands::AddTo(driverPage_->GetDriver());
        if (content.addDriverCommands) content.addDriverCommands(driverPage_->GetDriver());
    }
    std::unique_ptr<pf::WebCanvas> canvas = pf::WebCanvas::Open(canvasOptions);
    if (!canvas) return false;
    if (!options.driver) {
        // Browsers start audio only after the player's first touch; SDL
        // resumes it then, and until then the sounds play to nobody.
        std::unique_ptr<pf::SdlMixer> mixer = pf::SdlMixer::Open(assets_.dir);
        if (mixer) {
            rt_.SetMixer(std::move(mixer));
        } else {
            rt_.SetMixer(std::make_unique<pf::NullMixer>(rt_.clock, assets_.dir));
        }
        loop_ = std::make_unique<pf::WebLoop>(rt_, std::move(canvas), store_);
    }
    // The scene has to exist before either start below, because the driver page's Start runs and
    // draws a frame at once.
    if (content.build) content.build(rt_, assets_);
    if (driverPage_) {
        driverPage_->Start(std::move(canvas));
    } else {
        loop_->Start();
    }
    pf::Log::Info(std::string("Web: the game runs") + (options.driver ? " for the driver" : ""));
    return true;
}

}  // namespace app

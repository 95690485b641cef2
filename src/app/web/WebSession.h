// The game in a browser page, from main() until the page closes: the
// options the page passed (from its address: ?driver=1, ?seed=N, ?app-id=ID,
// and the canvas size), the store in the page's IndexedDB-backed folder,
// the host channel to the page's simulator, the game scene, and either the
// animation-frame loop or the driver page. main() returns while it goes on:
// the page, not a loop in main, calls it from then on.
#pragma once

#include <memory>

#include "app/App.h"
#include "platform/Runtime.h"

namespace pf {
class WebLoop;
class WebSyncedStore;
}  // namespace pf

namespace app {

class WebDriverPage;
struct Options;

class WebSession {
  public:
    // The data folder the page mounts before main() runs.
    static constexpr const char* kDataDir = "/data";
    static constexpr const char* kAssetDir = "/assets";

    // Starts the session; false after one error line (then the page shows
    // that the game could not start).
    static bool Start(const Options& options, const App::Content& content);

  private:
    WebSession() = default;
    bool Run(const Options& options, const App::Content& content);
    void PrepareRuntime(const Options& options);

    pf::Runtime rt_;
    App::Assets assets_;
    pf::WebSyncedStore* store_ = nullptr;
    std::unique_ptr<pf::WebLoop> loop_;
    std::unique_ptr<WebDriverPage> driverPage_;
};

}  // namespace app

// The page with ?driver=1: the game on the virtual clock of the headless
// backend, stepped only by driver lines (window.gemgrid.driver) and by the
// page's own pointer events, each of which runs one frame as a driver press,
// move or release does. The canvas shows the frame after every line or event.
#pragma once

#include <memory>
#include <string>

#include "app/Driver.h"
#include "platform/backend/headless/HeadlessBackend.h"
#include "platform/backend/web/WebEvents.h"

namespace pf {
class WebCanvas;
class WebSyncedStore;
}  // namespace pf

namespace app {

class WebDriverPage : public pf::WebEvents {
  public:
    WebDriverPage(pf::Runtime& rt, pf::HeadlessBackend::Options options, pf::WebSyncedStore* store);
    ~WebDriverPage() override;

    Driver& GetDriver() { return driver_; }
    pf::HeadlessBackend& Backend() { return backend_; }
    // Takes the page's events; the first frame runs and shows.
    void Start(std::unique_ptr<pf::WebCanvas> canvas);

    void OnPointer(Pointer kind, float x, float y) override;
    void OnBack() override;
    void OnShown(bool shown) override;
    void OnResize(int width, int height) override;
    void OnHostMessage() override {}
    std::string OnDriverLine(std::string_view line) override;

  private:
    void FrameAndShow();
    void Show();

    pf::HeadlessBackend backend_;
    Driver driver_;
    pf::WebSyncedStore* store_;
    std::unique_ptr<pf::WebCanvas> canvas_;
};

}  // namespace app

#include "app/web/WebDriverPage.h"

#include "platform/backend/web/WebCanvas.h"
#include "platform/backend/web/WebPointer.h"
#include "platform/backend/web/WebSyncedStore.h"

namespace app {

WebDriverPage::WebDriverPage(pf::Runtime& rt, pf::HeadlessBackend::Options options,
                             pf::WebSyncedStore* store)
    : backend_(rt, std::move(options)), driver_(backend_), store_(store) {}

WebDriverPage::~WebDriverPage() = default;

void WebDriverPage::Start(std::unique_ptr<pf::WebCanvas> canvas) {
    canvas_ = std::move(canvas);
    pf::WebEvents::SetCurrent(this);
    FrameAndShow();
}

void WebDriverPage::FrameAndShow() {
    backend_.Frame();
    Show();
}

void WebDriverPage::Show() {
    if (canvas_) canvas_->Draw(backend_.GetRuntime());
    if (store_ != nullptr) store_->Flush();
}

void WebDriverPage::OnPointer(Pointer kind, float x, float y) {
    pf::WebPointer::Queue(backend_.GetRuntime(), kind, x, y, backend_.GetOptions().height);
    FrameAndShow();
}

void WebDriverPage::OnBack() {
    backend_.GetRuntime().QueueInput(pf::InputEvent::Back(false));
    FrameAndShow();
}

// The virtual clock does not run on its own: the game hears of it with the
// next frame that a line or an event runs.
void WebDriverPage::OnShown(bool shown) {
    backend_.GetRuntime().QueueInput(pf::InputEvent::Flag(pf::InputEvent::Type::Focus, shown));
    backend_.GetRuntime().QueueInput(pf::InputEvent::Flag(pf::InputEvent::Type::Pause, !shown));
}

// The driver's screen keeps its size; the page only scales the canvas.
void WebDriverPage::OnResize(int, int) {}

std::string WebDriverPage::OnDriverLine(std::string_view line) {
    std::string answer = driver_.Answer(line);
    Show();
    return answer;
}

}  // namespace app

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
    pf::InputEvent e;
    e.type = pf::InputEvent::Type::Key;
    e.key = pf::Key::Escape;
    backend_.GetRuntime().QueueInput(e);
    FrameAndShow();
}

// The virtual clock does not run on its own: the game hears of it with the
// next frame that a line or an event runs.
void WebDriverPage::OnShown(bool shown) {
    pf::InputEvent e;
    e.type = pf::InputEvent::Type::Focus;
    e.flag = shown;
    backend_.GetRuntime().QueueInput(e);
    e.type = pf::InputEvent::Type::Pause;
    e.flag = !shown;
    backend_.GetRuntime().QueueInput(e);
}

// The driver's screen keeps its size; the page only scales the canvas.
void WebDriverPage::OnResize(int, int) {}

std::string WebDriverPage::OnDriverLine(std::string_view line) {
    std::string answer = driver_.Execute(line).dump();
    Show();
    return answer;
}

}  // namespace app

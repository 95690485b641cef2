#include "platform/backend/web/WebEvents.h"

#include <emscripten/emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/host/HostChannel.h"

namespace pf {
namespace {
WebEvents* current = nullptr;
}

WebEvents::~WebEvents() {
    if (current == this) current = nullptr;
}

std::string WebEvents::OnDriverLine(std::string_view) {
    return R"({"ok":false,"error":"the driver runs only with ?driver=1"})";
}

WebEvents* WebEvents::Current() {
    return current;
}

void WebEvents::SetCurrent(WebEvents* receiver) {
    current = receiver;
}

}  // namespace pf

// The module's entry points for the page; events before the game is up are
// dropped, as a touch before a window exists would be.
extern "C" {

EMSCRIPTEN_KEEPALIVE void gemgrid_pointer(int kind, float x, float y) {
    if (kind < 0 || kind > 3) return;
    if (pf::WebEvents* e = pf::WebEvents::Current())
        e->OnPointer(static_cast<pf::WebEvents::Pointer>(kind), x, y);
}

EMSCRIPTEN_KEEPALIVE void gemgrid_back() {
    if (pf::WebEvents* e = pf::WebEvents::Current()) e->OnBack();
}

EMSCRIPTEN_KEEPALIVE void gemgrid_shown(int shown) {
    if (pf::WebEvents* e = pf::WebEvents::Current()) e->OnShown(shown != 0);
}

EMSCRIPTEN_KEEPALIVE void gemgrid_resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (pf::WebEvents* e = pf::WebEvents::Current()) e->OnResize(width, height);
}

// The page's answer to the game: the same entry as a native host's message.
EMSCRIPTEN_KEEPALIVE void gemgrid_host_message(const char* json) {
    std::shared_ptr<pf::HostChannel> channel = pf::HostChannel::Current();
    if (!channel || json == nullptr) {
        pf::Log::Error("Host: a message from the page came before the game was up; dropped");
        return;
    }
    channel->Post(json);
    if (pf::WebEvents* e = pf::WebEvents::Current()) e->OnHostMessage();
}

// The answer stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* gemgrid_driver(const char* line) {
    static std::string answer;
    pf::WebEvents* e = pf::WebEvents::Current();
    answer = e != nullptr ? e->OnDriverLine(line != nullptr ? line : "")
                          : R"({"ok":false,"error":"the game is not up yet"})";
    return answer.c_str();
}
}

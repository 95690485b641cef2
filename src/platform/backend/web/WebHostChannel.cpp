/*
 * Serialises a call's arguments to compact JSON and hands them to the page's script.
 */
#include "platform/backend/web/WebHostChannel.h"

#include <nlohmann/json.hpp>

#include "platform/host/HostCall.h"

extern "C" {
// library_gemgrid.js
void gemgrid_js_host_call(int sequence, const char* method, const char* argsJson);
}

namespace pf {

void WebHostChannel::CallStatic(int sequence, const std::string& method, const Args& args) {
    if (keepCalls_) RecordingHost::CallStatic(sequence, method, args);
    // Invalid UTF-8 in an argument becomes U+FFFD; the default strict handler would throw here.
    std::string argsJson = HostCall{sequence, method, args}.ToJson()["args"].dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    gemgrid_js_host_call(sequence, method.c_str(), argsJson.c_str());
}

}  // namespace pf

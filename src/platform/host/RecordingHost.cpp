/*
 * Appends outgoing calls to a list and hands them over by swapping it with an empty one.
 * TakeCallsJson goes through TakeCalls, so it empties the list too.
 */
#include "platform/host/RecordingHost.h"

namespace pf {

void RecordingHost::CallStatic(int sequence, const std::string& method, const Args& args) {
    calls_.push_back({sequence, method, args});
}

std::vector<HostCall> RecordingHost::TakeCalls() {
    std::vector<HostCall> taken;
    taken.swap(calls_);
    return taken;
}

nlohmann::json RecordingHost::TakeCallsJson() {
    nlohmann::json list = nlohmann::json::array();
    for (const HostCall& call : TakeCalls()) list.push_back(call.ToJson());
    return list;
}

}  // namespace pf

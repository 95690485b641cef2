// A host for tests and the automation driver: keeps every outgoing call and
// answers nothing by itself. Answers are whatever the test posts.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "platform/host/HostCall.h"
#include "platform/host/HostChannel.h"

namespace pf {

class RecordingHost : public HostChannel {
  public:
    void CallStatic(int sequence, const std::string& method, const Args& args) override;

    const std::vector<HostCall>& Calls() const { return calls_; }
    // The calls since the last Take, which then start afresh.
    std::vector<HostCall> TakeCalls();
    // The same as a JSON array of HostCall::ToJson objects.
    nlohmann::json TakeCallsJson();

  private:
    std::vector<HostCall> calls_;
};

}  // namespace pf

// A runtime with a recording host installed and a started bridge in its
// scene. Every test ends with no error logged unless it says otherwise.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/bridge/VeltraBridge.h"
#include "platform/core/Log.h"
#include "platform/host/RecordingHost.h"
#include "tests/platform/RuntimeFixture.h"

namespace gg::Veltra::test {

class BridgeFixture : public pf::test::RuntimeFixture {
  protected:
    void SetUp() override {
        pf::HostChannel::SetCurrent(host);
        bridgeNode = runtime.scene.CreateNode("VeltraBridge");
        bridge = bridgeNode->AddComponent<VeltraBridge>();
        RunFrames(1);
        host->TakeCalls();
    }
    void TearDown() override {
        if (expectedErrors >= 0) {
            EXPECT_EQ(log.Count(pf::LogLevel::Error), expectedErrors);
        }
        pf::HostChannel::SetCurrent(nullptr);
    }

    int Errors() const { return log.Count(pf::LogLevel::Error); }
    std::vector<pf::HostCall> Calls() { return host->TakeCalls(); }
    void Send(const std::string& json) { bridge->OnMsgByNative(json); }

    pf::LogCapture log;
    std::shared_ptr<pf::RecordingHost> host = std::make_shared<pf::RecordingHost>();
    pf::Node* bridgeNode = nullptr;
    VeltraBridge* bridge = nullptr;
    // The number of error lines the test expects; -1 leaves them unchecked.
    int expectedErrors = 0;
};

}  // namespace gg::Veltra::test

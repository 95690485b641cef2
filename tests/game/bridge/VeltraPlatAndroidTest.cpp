// Each operation leaves as one host call with its method text and argument
// array; ad requests park their result actions in the bridge first.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "BridgeFixture.h"
#include "game/bridge/VeltraPlatAndroid.h"

namespace gg::Veltra::test {
namespace {

using Args = pf::HostChannel::Args;

// Checks what each platform operation sends to the host and what it does to the bridge's shared
// state around the call. A table runs the operations through the interface and compares the
// recorded call. Separate tests use small hosts that look at the bridge from inside the call,
// which reveals the order of steps: actions are parked first, the call leaves with the current
// number, and the number advances after it returns. A null host and a fresh process cover the
// edges of the numbering.
struct OperationCase {
    const char* name;
    std::function<void(IVeltraBridge&)> call;
    const char* method;
    Args args;
};

class VeltraPlatAndroidTest : public BridgeFixture,
                              public testing::WithParamInterface<OperationCase> {};

TEST_P(VeltraPlatAndroidTest, SendsOneCallWithItsMethodAndArguments) {
    const OperationCase& c = GetParam();
    int before = VeltraBridge::Sequence();
    c.call(*VeltraBridge::Plat());
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    // The call carries the number that was current before the operation, not the advanced one.
    EXPECT_EQ(calls[0], (pf::HostCall{before, c.method, c.args}));
    EXPECT_EQ(VeltraBridge::Sequence(), before + 1);
}

// The host receives text: -12 arrives as "-12". An explicit nullopt stays a missing value, while
// leaving out the second argument of AppAnaly sends an empty string. Result actions are never part
// of the arguments, and AppLogoOver goes out under the method name AppLogo.
INSTANTIATE_TEST_SUITE_P(
    Operations, VeltraPlatAndroidTest,
    testing::Values(
        OperationCase{"AppLogoOver", [](IVeltraBridge& p) { p.AppLogoOver(); }, "AppLogo", {}},
        OperationCase{"AppGameExit", [](IVeltraBridge& p) { p.AppGameExit(); }, "AppGameExit", {}},
        OperationCase{"AppToastCoins",
                      [](IVeltraBridge& p) { p.AppToast("金币不足", 0); },
                      "AppToast",
                      {"金币不足", "0"}},
        OperationCase{"AppToastNegative",
                      [](IVeltraBridge& p) { p.AppToast("", -12); },
                      "AppToast",
                      {"", "-12"}},
        OperationCase{"AppAnalyNone",
                      [](IVeltraBridge& p) { p.AppAnaly("GameOverPlay", std::nullopt); },
                      "AppAnaly",
                      {"GameOverPlay", std::nullopt}},
        OperationCase{"AppAnalyText",
                      [](IVeltraBridge& p) { p.AppAnaly("Game", "LevelEnd"); },
                      "AppAnaly",
                      {"Game", "LevelEnd"}},
        OperationCase{"AppAnalyOneArgument",
                      [](IVeltraBridge& p) { p.AppAnaly("privacy"); },
                      "AppAnaly",
                      {"privacy", ""}},
        OperationCase{"AdInterstitialShow",
                      [](IVeltraBridge& p) { p.AdInterstitialShow("Eliminate", nullptr, nullptr); },
                      "AdInterstitialShow",
                      {"Eliminate"}},
        OperationCase{"AdRewardShow",
                      [](IVeltraBridge& p) {
                          p.AdRewardShow(
                              "Revive", "Revive", [] {}, nullptr);
                      },
                      "AdRewardShow",
                      {"Revive", "Revive"}},
        OperationCase{"AdNativeShowPause",
                      [](IVeltraBridge& p) { p.AdNativeShow(""); },
                      "AdNativeShow",
                      {""}},
        OperationCase{"AdNativeHide",
                      [](IVeltraBridge& p) { p.AdNativeHide("GameStart"); },
                      "AdNativeHide",
                      {"GameStart"}}),
    [](const auto& info) { return std::string(info.param.name); });

// A host that notes which number the bridge shows while the call is in it.
class PeekingHost : public pf::HostChannel {
  public:
    void CallStatic(int sequence, const std::string&, const Args&) override {
        stamped.push_back(sequence);
        // Runs inside the operation. If the counter were advanced before the call, this value
        // would be one higher than the stamped number.
        seenDuring.push_back(VeltraBridge::Sequence());
    }
    std::vector<int> stamped;
    std::vector<int> seenDuring;
};

TEST(VeltraPlatAndroidSequenceTest, TakesTheNumberBeforeTheCallAndAdvancesAfterItReturns) {
    auto host = std::make_shared<PeekingHost>();
    // Built directly on the probing host. None of the three operations used here parks an action,
    // so the test needs neither a runtime nor a bridge.
    VeltraPlatAndroid plat(host);
    int first = VeltraBridge::Sequence();
    plat.AppLogoOver();
    plat.AdNativeShow("Quest");
    plat.AdNativeHide("Quest");
    EXPECT_EQ(host->stamped, (std::vector<int>{first, first + 1, first + 2}));
    EXPECT_EQ(host->seenDuring, host->stamped);
    EXPECT_EQ(VeltraBridge::Sequence(), first + 3);
}

TEST(VeltraPlatAndroidSequenceTest, TheFirstCallOfARunCarriesOne) {
    // This style starts the test binary again for the child process. The "fast" style only forks,
    // and the child would inherit a counter already advanced by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A fresh process, so the number is the one of static initialisation.
    EXPECT_EXIT(
        {
            auto host = std::make_shared<pf::RecordingHost>();
            pf::HostChannel::SetCurrent(host);
            pf::Runtime runtime;
            runtime.scene.CreateNode("VeltraBridge")->AddComponent<VeltraBridge>();
            runtime.Frame(1.0f / 45);
            VeltraBridge::Plat()->AppGameExit();
            bool ok = host->Calls().size() == 2 && host->Calls()[0].sequence == 1 &&
                      host->Calls()[0].method == "AppLogo" && host->Calls()[1].sequence == 2;
            std::exit(ok ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST(VeltraPlatAndroidSequenceTest, WithoutAHostChannelLogsTheDroppedCallAndStillCounts) {
    pf::LogCapture log;
    VeltraPlatAndroid plat(nullptr);
    int before = VeltraBridge::Sequence();
    plat.AppToast("x", 0);
    // The call is dropped with one error line that names its method, and nothing is thrown.
    EXPECT_EQ(log.Count(pf::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("AppToast"));
    // A dropped call uses up its number as well, so numbering does not depend on whether a host is
    // present.
    EXPECT_EQ(VeltraBridge::Sequence(), before + 1);
}

class VeltraPlatAndroidParkingTest : public BridgeFixture {};

// A host that looks at the bridge's reward fields while the call is in it.
class ParkingProbe : public pf::HostChannel {
  public:
    // Reads the fields through Ins(), so a bridge must exist while this host is being called.
    void CallStatic(int, const std::string&, const Args&) override {
        okParked = bool(VeltraBridge::Ins()->CBAdRewardOk);
        failParked = bool(VeltraBridge::Ins()->CBAdRewardFail);
    }
    // Both flags start as the opposite of what the test expects, so a call that never arrives
    // cannot pass as success.
    bool okParked = false;
    bool failParked = true;
};

TEST_F(VeltraPlatAndroidParkingTest, ARewardRequestParksItsActionsBeforeTheCallLeaves) {
    auto probe = std::make_shared<ParkingProbe>();
    // Calls made through this object go to the probe, while the actions are parked in the
    // fixture's bridge, the current instance.
    VeltraPlatAndroid plat(probe);
    // Filled beforehand so that the probe can see the null failure action of the request clear it,
    // rather than find it empty anyway.
    bridge->CBAdRewardFail = [] {};
    int earned = 0;
    plat.AdRewardShow(
        "Revive", "Revive", [&] { ++earned; }, nullptr);
    EXPECT_TRUE(probe->okParked);
    EXPECT_FALSE(probe->failParked);
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    EXPECT_EQ(earned, 1);
}

TEST_F(VeltraPlatAndroidParkingTest, AnInterstitialWithNoActionsClearsTheEarlierOnes) {
    int runs = 0;
    VeltraBridge::Plat()->AdInterstitialShow(
        "RePlay", [&] { ++runs; }, [&] { ++runs; });
    // Null actions are stored like any others and overwrite the two parked just before; without
    // that, a late result would run actions of an earlier request.
    VeltraBridge::Plat()->AdInterstitialShow("ReviveSkip", nullptr, nullptr);
    // Both outcomes are sent, because a leftover in either field would run for only one of them.
    Send(R"({"Method":"CbAdInterstitialRst","IsOk":1})");
    Send(R"({"Method":"CbAdInterstitialRst","IsOk":0})");
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(bool(bridge->CBAdInterstitialOk));
    EXPECT_FALSE(bool(bridge->CBAdInterstitialFail));
}

}  // namespace
}  // namespace gg::Veltra::test

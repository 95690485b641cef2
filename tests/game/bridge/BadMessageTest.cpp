// Host messages that are broken in the ways the host or a fault could break
// them: each gets one error line and changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "BridgeFixture.h"

namespace gg::Veltra::test {
namespace {

// Feeds the bridge damaged, oversized and wrongly typed message text and checks what still gets
// through. The parameterised test arms callbacks that share one counter, sends a single case, then
// looks at the counter, the recorded host calls and a waiting reply handler; the fixture's
// TearDown compares the error count with expectedErrors. Deep and Large build messages that are
// well formed apart from their nesting or size, so nothing else can be the reason for a refusal.
// The later tests cover the other side: a message at the size limit and messages with odd members
// that are still dispatched.
std::string Deep(int depth) {
    std::string text = R"({"Method":"CbAdRewardNoFill","x":)";
    text += std::string(depth, '[') + std::string(depth, ']');
    return text + "}";
}

// The filler alone is kMaxMessageBytes long, so the text around it puts the message over the limit
// whatever that constant is.
std::string Large() {
    std::string text = R"({"Method":"CbAdRewardNoFill","x":")";
    text += std::string(VeltraBridge::kMaxMessageBytes, 'a');
    return text + "\"}";
}

struct BadCase {
    const char* name;
    std::string message;
};

class BadMessageTest : public BridgeFixture, public testing::WithParamInterface<BadCase> {
  protected:
    // Every field and subscriber counts; the defaults make calls.
    void ArmEverything() {
        auto count = [this] { ++runs; };
        bridge->CbAdSplashClose = count;
        bridge->CBAdInterstitialOk = count;
        bridge->CBAdInterstitialFail = count;
        bridge->CBAdRewardOk = count;
        bridge->CBAdRewardFail = count;
        bridge->CBAdVideoState = [this](int) { ++runs; };
        bridge->CBAdNativeShow.Add(this, [this](const std::string&, int, int) { ++runs; });
        bridge->CBAdBannerShow.Add(this, [this](const std::string&, int, int) { ++runs; });
        // No case carries number 900, so this entry must still be there afterwards; a lost entry
        // would mean that a broken message had touched the reply table.
        bridge->Callbacks[900] = [this](const nlohmann::json&) { ++runs; };
    }
    int runs = 0;
};

TEST_P(BadMessageTest, GetsOneErrorLineAndChangesNothing) {
    ArmEverything();
    Send(GetParam().message);
    EXPECT_EQ(runs, 0);
    // The no-fill and home-resume fields keep their defaults, which do not raise the counter; had
    // one of them run, it would show here as a host call.
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(bridge->Callbacks.contains(900));
    expectedErrors = 1;
}

// The two NUL cases pass an explicit length because a plain literal would end at the NUL. In
// NulInside, 28 characters come before it, and the NUL and the brace make 30. In NulAfterTheObject
// the object takes 29, the NUL one and the second object 7, which makes 37.
INSTANTIATE_TEST_SUITE_P(
    Messages, BadMessageTest,
    testing::Values(BadCase{"Empty", ""}, BadCase{"NotJson", "CbAdRewardNoFill"},
                    BadCase{"Truncated", R"({"Method":"CbAdRewardNoFill")"},
                    BadCase{"TrailingGarbage", R"({"Method":"CbAdRewardNoFill"}x)"},
                    BadCase{"Array", R"([{"Method":"CbAdRewardNoFill"}])"},
                    BadCase{"String", R"("{\"Method\":\"CbAdRewardNoFill\"}")"},
                    BadCase{"LeadingBlank", R"( {"Method":"CbAdRewardNoFill"})"},
                    BadCase{"InvalidUtf8", "{\"Method\":\"CbAdRewardNoFill\",\"x\":\"\xFF\"}"},
                    BadCase{"NulInside", std::string("{\"Method\":\"CbAdRewardNoFill\"\0}", 30)},
                    BadCase{"NulAfterTheObject",
                            std::string("{\"Method\":\"CbAdRewardNoFill\"}\0{\"x\":1}", 37)},
                    BadCase{"TooLarge", Large()}, BadCase{"TooDeep", Deep(100000)},
                    BadCase{"NullMethod", R"({"Method":null})"},
                    BadCase{"NullSequence", R"({"Sequence":null,"Method":"CbAdRewardNoFill"})"},
                    BadCase{"NullIsOk", R"({"Method":"CbAdRewardRst","IsOk":null})"},
                    BadCase{"NullWidth",
                            R"({"Method":"CbAdNativeShow","Scene":"Quest","Width":null})"},
                    BadCase{"NullState", R"({"Method":"CbAdVideoState","State":null})"},
                    BadCase{"NullSequenceOfAReply", R"({"Sequence":null})"},
                    BadCase{"MethodAsNumber", R"({"Method":5})"},
                    BadCase{"MethodAsObject", R"({"Method":{"CbAdRewardNoFill":1}})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BadMessageLimitTest, AMessageJustUnderTheLimitIsRead) {
    std::string text = R"({"Method":"CbAdVideoState","State":4,"x":")";
    // The 2 leaves room for the closing quote and brace, so the total is exactly kMaxMessageBytes:
    // the limit itself is still accepted.
    text += std::string(VeltraBridge::kMaxMessageBytes - text.size() - 2, 'a') + "\"}";
    ASSERT_EQ(text.size(), VeltraBridge::kMaxMessageBytes);
    pf::Runtime runtime;
    auto* bridge = runtime.scene.CreateNode("B")->AddComponent<VeltraBridge>();
    int state = 0;
    bridge->CBAdVideoState = [&](int s) { state = s; };
    bridge->OnMsgByNative(text);
    EXPECT_EQ(state, 4);
}

class WrongTypeTest : public BridgeFixture {};

TEST_F(WrongTypeTest, AWronglyTypedMemberIsLoggedAndReadAsTheReadersReadIt) {
    std::vector<std::tuple<std::string, int, int>> shown;
    bridge->CBAdNativeShow.Add(this, [&](const std::string& s, int w, int h) {
        shown.push_back({s, w, h});
    });
    // The number 12 has a usable text form and is no error. "wide" and 300.5 are not integers, so
    // both are read as 0, and the two of them share a single error line.
    Send(R"({"Method":"CbAdNativeShow","Scene":12,"Width":"wide","Height":300.5})");
    EXPECT_EQ(shown, (std::vector<std::tuple<std::string, int, int>>{{"12", 0, 0}}));
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(log.Contains("\"Width\""));
    EXPECT_TRUE(log.Contains("\"Height\""));
    expectedErrors = 1;
}

TEST_F(WrongTypeTest, NullInAMemberTheMethodDoesNotReadIsHarmless) {
    int closed = 0;
    bridge->CbAdSplashClose = [&] { ++closed; };
    Send(R"({"Method":"CbAdSplashClose","Width":null,"Other":null})");
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace gg::Veltra::test

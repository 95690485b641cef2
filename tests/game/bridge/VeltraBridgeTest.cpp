// The bridge's creation and start steps and its dispatch of host messages to
// reply handlers and callback fields.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <tuple>

#include "BridgeFixture.h"

namespace gg::Veltra::test {
namespace {

using Args = pf::HostChannel::Args;
using Shown = std::tuple<std::string, int, int>;

// Sends JSON text into a started bridge and observes it through the callbacks that run, the calls
// the host records and the error log. A message whose number has an entry in Callbacks goes to
// that entry, which is then removed; otherwise its method name selects a callback field or a
// subscriber list. Ad requests made through Plat() fill the result fields that later messages run.
// The fixture discards the start call before each test, and Calls() empties the record whenever it
// is read. The call number is shared by the whole process, so tests compare it with a value read
// on the spot.
class VeltraBridgeTest : public BridgeFixture {};

TEST_F(VeltraBridgeTest, TheStartStepSendsAppLogoWithAnEmptyArrayAndSetsBothDefaults) {
    // The fixture's bridge has to go first, or the new one would remove itself as a duplicate.
    // From here on, bridge and bridgeNode point to destroyed objects and must not be used.
    pf::Node::DestroyImmediate(bridgeNode);
    ASSERT_EQ(VeltraBridge::Ins(), nullptr);
    auto* fresh = runtime.scene.CreateNode("VeltraBridge")->AddComponent<VeltraBridge>();
    // Nothing is set or sent when the component is added; the defaults and the call belong to the
    // start step in the first frame.
    EXPECT_FALSE(bool(fresh->CBAppHomeResume));
    EXPECT_TRUE(Calls().empty());
    int first = VeltraBridge::Sequence();
    // Three frames but one expected call: the start step must not repeat.
    RunFrames(3);
    EXPECT_EQ(Calls(), (std::vector<pf::HostCall>{{first, "AppLogo", {}}}));
    EXPECT_TRUE(bool(fresh->CBAppHomeResume));
    EXPECT_TRUE(bool(fresh->CBAdRewardNoFill));
    EXPECT_TRUE(fresh->node().DontDestroyOnLoad());
}

TEST_F(VeltraBridgeTest, ASecondBridgeRemovesItselfAndNeverStarts) {
    pf::Node* second = runtime.scene.CreateNode("VeltraBridge2");
    // The duplicate is already gone when AddComponent returns, so a raw pointer to it could not be
    // examined; the weak handle can still be asked.
    pf::Weak<VeltraBridge> duplicate(second->AddComponent<VeltraBridge>());
    EXPECT_EQ(VeltraBridge::Ins(), bridge);
    EXPECT_FALSE(duplicate.IsAlive()) << "the duplicate is destroyed at once";
    // These frames give a surviving duplicate the chance to run its start step, which would show
    // up as an AppLogo call.
    RunFrames(2);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(runtime.scene.FindByName("VeltraBridge2"), nullptr);
    EXPECT_EQ(VeltraBridge::Ins(), bridge);
}

TEST_F(VeltraBridgeTest, ARewardResultRunsTheParkedActionEachTimeItArrives) {
    int earned = 0;
    VeltraBridge::Plat()->AdRewardShow(
        "Market", "Video", [&] { ++earned; }, nullptr);
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    EXPECT_EQ(earned, 1);
    // Running the action does not clear the field; it stays until another request or assignment
    // replaces it.
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    EXPECT_EQ(earned, 2);
}

struct ResultCase {
    // Spliced in after the method name, so it starts with a comma, or is empty for a message
    // without "IsOk".
    const char* message;
    bool ok;
    int errors;  // a wrongly typed "IsOk" is logged
};

class ResultTest : public BridgeFixture, public testing::WithParamInterface<ResultCase> {};

TEST_P(ResultTest, OnlyAnIsOkOfOneCountsAsSuccess) {
    const ResultCase& c = GetParam();
    int ok = 0;
    int fail = 0;
    // Both requests share the two counters, so a count of 2 means that the reward result and the
    // interstitial result each took the same branch.
    VeltraBridge::Plat()->AdRewardShow(
        "Revive", "Revive", [&] { ++ok; }, [&] { ++fail; });
    VeltraBridge::Plat()->AdInterstitialShow(
        "RePlay", [&] { ++ok; }, [&] { ++fail; });
    std::string reward = std::string(R"({"Method":"CbAdRewardRst")") + c.message + "}";
    std::string inter = std::string(R"({"Method":"CbAdInterstitialRst")") + c.message + "}";
    Send(reward);
    Send(inter);
    EXPECT_EQ(ok, c.ok ? 2 : 0) << c.message;
    EXPECT_EQ(fail, c.ok ? 0 : 2) << c.message;
    // Both messages carry the same member, so a wrongly typed one is logged twice.
    expectedErrors = 2 * c.errors;
}

// "yes", true and 1.0 are not integers: they are logged, read as 0 and count as failure. An absent
// member, 0 and 2 fail without an error line.
INSTANTIATE_TEST_SUITE_P(
    IsOk, ResultTest,
    testing::Values(ResultCase{R"(,"IsOk":1)", true, 0}, ResultCase{R"(,"IsOk":"1")", true, 0},
                    ResultCase{R"(,"IsOk":" 1 ")", true, 0}, ResultCase{R"(,"IsOk":0)", false, 0},
                    ResultCase{"", false, 0}, ResultCase{R"(,"IsOk":2)", false, 0},
                    ResultCase{R"(,"IsOk":"yes")", false, 1},
                    ResultCase{R"(,"IsOk":true)", false, 1},
                    ResultCase{R"(,"IsOk":1.0)", false, 1}));

TEST_F(VeltraBridgeTest, NoFillShowsTheHostToastWithTheFullWidthComma) {
    Send(R"({"Method":"CbAdRewardNoFill"})");
    // The three escaped bytes are the UTF-8 form of the full-width comma. The last escape ends
    // only because p is not a hex digit.
    const std::string text = "Ads is not ready\xEF\xBC\x8Cplease try later or check your network.";
    // The counter has already moved past the toast by now, so the number the call carried is one
    // less.
    EXPECT_EQ(Calls(),
              (std::vector<pf::HostCall>{{VeltraBridge::Sequence() - 1, "AppToast", {text, "0"}}}));
}

TEST_F(VeltraBridgeTest, ResumeFromHomeRequestsTheHomeResumeInterstitialWithNoActions) {
    int stale = 0;
    VeltraBridge::Plat()->AdInterstitialShow(
        "Eliminate", [&] { ++stale; }, [&] { ++stale; });
    // Drops the record of the "Eliminate" request, so that only the call made by the resume
    // message is counted below.
    Calls();
    Send(R"({"Method":"CbAppResumeByHome"})");
    auto calls = Calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "AdInterstitialShow");
    EXPECT_EQ(calls[0].args, (Args{"HomeResume"}));
    Send(R"({"Method":"CbAdInterstitialRst","IsOk":1})");
    // The resume request replaced both parked actions with none, so the result that follows has
    // nothing to run.
    EXPECT_EQ(stale, 0);
}

TEST_F(VeltraBridgeTest, ANativeAdReachesEverySubscriberInOrderWhateverItsScene) {
    std::vector<std::pair<int, Shown>> seen;
    // Only the addresses of a and b matter: they are the keys under which the subscribers are
    // added and removed.
    int a = 0, b = 0;
    bridge->CBAdNativeShow.Add(&a, [&](const std::string& s, int w, int h) {
        seen.push_back({1, {s, w, h}});
    });
    bridge->CBAdNativeShow.Add(&b, [&](const std::string& s, int w, int h) {
        seen.push_back({2, {s, w, h}});
    });
    Send(R"({"Method":"CbAdNativeShow","Scene":"Quest","Width":720,"Height":300})");
    // Without its members the message still reaches the subscribers, with an empty scene and sizes
    // of 0.
    Send(R"({"Method":"CbAdNativeShow"})");
    bridge->CBAdNativeShow.Remove(&a);
    Send(R"({"Method":"CbAdNativeShow","Scene":"Award","Width":"720","Height":"90"})");
    std::vector<std::pair<int, Shown>> expected = {{1, {"Quest", 720, 300}},
                                                   {2, {"Quest", 720, 300}},
                                                   {1, {"", 0, 0}},
                                                   {2, {"", 0, 0}},
                                                   {2, {"Award", 720, 90}}};
    EXPECT_EQ(seen, expected);
    bridge->CBAdNativeShow.Remove(&b);
    Send(R"({"Method":"CbAdNativeShow","Scene":"Quest","Width":720,"Height":300})");
    EXPECT_EQ(seen.size(), expected.size());
}

// Has two methods of the same signature, so that removing one of them can be told apart from
// removing the whole object.
struct Dialog {
    void OnNative(const std::string& scene, int w, int h) { shown.push_back({scene, w, h}); }
    void OnOther(const std::string&, int, int) { ++others; }
    std::vector<Shown> shown;
    int others = 0;
};

TEST_F(VeltraBridgeTest, UnsubscribingMatchesTheSameMethodOnTheSameObject) {
    Dialog first, second;
    bridge->CBAdBannerShow.Add(&first, &Dialog::OnNative);
    bridge->CBAdBannerShow.Add(&first, &Dialog::OnOther);
    bridge->CBAdBannerShow.Add(&second, &Dialog::OnNative);
    bridge->CBAdBannerShow.Remove(&second, &Dialog::OnOther);  // never added: no effect
    // Only this pair goes: OnOther on the same object and OnNative on the other object must still
    // be called.
    bridge->CBAdBannerShow.Remove(&first, &Dialog::OnNative);
    Send(R"({"Method":"CbAdBannerShow","Scene":"Banner","Width":720,"Height":112})");
    EXPECT_TRUE(first.shown.empty());
    EXPECT_EQ(first.others, 1);
    EXPECT_EQ(second.shown, (std::vector<Shown>{{"Banner", 720, 112}}));
}

TEST_F(VeltraBridgeTest, ASubscriberRemovedByAnEarlierOneIsNotCalled) {
    int late = 0;
    int owner = 0;
    // Changes the list while the bridge is walking it. The walk has to cope with entries
    // disappearing, including the one now running, and must not call an entry that was removed
    // before its turn.
    bridge->CBAdNativeShow.Add(&owner, [&](const std::string&, int, int) {
        bridge->CBAdNativeShow.Remove(&late);
        bridge->CBAdNativeShow.Remove(&owner);
    });
    bridge->CBAdNativeShow.Add(&late, [&](const std::string&, int, int) { ++late; });
    Send(R"({"Method":"CbAdNativeShow"})");
    EXPECT_EQ(late, 0);
    EXPECT_TRUE(bridge->CBAdNativeShow.Empty());
}

TEST_F(VeltraBridgeTest, AReplyHandlerTakesItsNumberOnceAndThenTheMethodTableDoes) {
    int replies = 0;
    int earned = 0;
    nlohmann::json received;
    // Parks a reward action so that the reply below could be handled either way; the counters show
    // which way it went.
    VeltraBridge::Plat()->AdRewardShow(
        "Market", "Video", [&] { ++earned; }, nullptr);
    int number = VeltraBridge::Sequence();
    bridge->Callbacks[number] = [&](const nlohmann::json& m) {
        ++replies;
        received = m;
    };
    std::string reply = R"({"Sequence":)" + std::to_string(number) +
                        R"(,"Method":"CbAdRewardRst","IsOk":1,"Extra":[1]})";
    Send(reply);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(earned, 0);
    // The handler gets the whole message, including members such as "Extra" that the bridge has no
    // use for.
    EXPECT_EQ(received, nlohmann::json::parse(reply));
    EXPECT_FALSE(bridge->Callbacks.contains(number));
    // The entry is used up, so the same text now falls through to its method and runs the parked
    // reward action.
    Send(reply);
    EXPECT_EQ(replies, 1);
    EXPECT_EQ(earned, 1);
}

TEST_F(VeltraBridgeTest, AReplyHandlerMatchesANumberGivenAsText) {
    int replies = 0;
    bridge->Callbacks[41] = [&](const nlohmann::json&) { ++replies; };
    Send(R"({"Sequence":"41"})");
    EXPECT_EQ(replies, 1);
}

TEST_F(VeltraBridgeTest, AFailingReplyHandlerIsLoggedAndRemoved) {
    bridge->Callbacks[7] = [](const nlohmann::json&) { throw std::runtime_error("boom"); };
    // An entry with an empty function still claims its number: message 8 is used up, and its
    // no-fill method shows no toast.
    bridge->Callbacks[8] = nullptr;
    Send(R"({"Sequence":7})");
    Send(R"({"Sequence":8,"Method":"CbAdRewardNoFill"})");
    EXPECT_TRUE(bridge->Callbacks.empty());
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(Calls().empty());  // the empty handler still took message 8
    // Only the exception is logged; the empty handler adds no error line.
    expectedErrors = 1;
}

TEST_F(VeltraBridgeTest, AHandlerRegisteredUnderItsOwnNumberIsLostAfterItReturns) {
    int second = 0;
    bridge->Callbacks[5] = [&](const nlohmann::json&) {
        // The entry for 5 is removed after the handler returns, and this new function goes with
        // it. The second message therefore finds no handler, so a follow-up needs a different
        // number.
        bridge->Callbacks[5] = [&](const nlohmann::json&) { ++second; };
    };
    Send(R"({"Sequence":5})");
    Send(R"({"Sequence":5})");
    EXPECT_EQ(second, 0);
    EXPECT_TRUE(bridge->Callbacks.empty());
}

TEST_F(VeltraBridgeTest, AMethodDifferingOnlyInLetterCaseIsIgnored) {
    int runs = 0;
    bridge->CbAdSplashClose = [&] { ++runs; };
    bridge->CBAdRewardNoFill = [&] { ++runs; };
    // The second name is the spelling of the C++ fields, with a capital B, which does not match
    // the method text of a message either.
    for (const char* method : {"cbadsplashclose", "CBAdSplashClose", "CbAdSplashclose",
                               "CbAdRewardNofill", "CBADREWARDNOFILL", " CbAdRewardNoFill", ""}) {
        Send(std::string(R"({"Method":")") + method + "\"}");
    }
    // A number without a handler and without a method is dropped, also without an error line.
    Send(R"({"Sequence":3})");
    EXPECT_EQ(runs, 0);
    // Shows that the armed field does work, so the zero above comes from the names and not from a
    // dead callback.
    Send(R"({"Method":"CbAdSplashClose"})");
    EXPECT_EQ(runs, 1);
}

TEST_F(VeltraBridgeTest, FieldsThatAreNoneIgnoreTheirMessages) {
    // These two get defaults in the start step, so they must be emptied by hand; the other fields
    // named below start out empty.
    bridge->CBAppHomeResume = nullptr;
    bridge->CBAdRewardNoFill = nullptr;
    for (const char* message :
         {R"({"Method":"CbAdSplashClose"})", R"({"Method":"CbAppResumeByHome"})",
          R"({"Method":"CbAdRewardNoFill"})", R"({"Method":"CbAdVideoState","State":3})",
          R"({"Method":"CbAdRewardRst","IsOk":1})", R"({"Method":"CbAdInterstitialRst"})",
          R"({"Method":"CbAdBannerShow","Width":1})"}) {
        Send(message);
    }
    EXPECT_TRUE(Calls().empty());
}

TEST_F(VeltraBridgeTest, VideoStateHandsOverItsNumber) {
    std::vector<int> states;
    bridge->CBAdVideoState = [&](int s) { states.push_back(s); };
    Send(R"({"Method":"CbAdVideoState","State":3})");
    Send(R"({"Method":"CbAdVideoState"})");
    // A missing "State" is delivered as 0; the callback still runs.
    EXPECT_EQ(states, (std::vector<int>{3, 0}));
}

TEST_F(VeltraBridgeTest, AnActionMayReplaceItsOwnFieldWhileItRuns) {
    int first = 0;
    int second = 0;
    VeltraBridge::Plat()->AdRewardShow(
        "Market", "Video",
        [&] {
            ++first;
            // This assigns the reward field while the action taken from it is still running. If
            // the bridge ran the function in place, the assignment would destroy it in the middle
            // of its own call.
            VeltraBridge::Plat()->AdRewardShow(
                "Market", "Video", [&] { ++second; }, nullptr);
        },
        nullptr);
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    Send(R"({"Method":"CbAdRewardRst","IsOk":1})");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(VeltraBridgeTest, AFailingActionOrSubscriberIsLoggedAndTheBridgeGoesOn) {
    int after = 0;
    int owner = 0;
    bridge->CbAdSplashClose = [] { throw std::runtime_error("splash broke"); };
    // Throws an int, so a handler that catches only std::exception would let it escape.
    bridge->CBAdNativeShow.Add(&owner, [](const std::string&, int, int) { throw 3; });
    bridge->CBAdNativeShow.Add(&after, [&](const std::string&, int, int) { ++after; });
    Send(R"({"Method":"CbAdSplashClose"})");
    Send(R"({"Method":"CbAdNativeShow"})");
    Send(R"({"Method":"CbAdRewardNoFill"})");
    EXPECT_TRUE(log.Contains("splash broke"));
    // Each subscriber is guarded on its own, so a failure in one does not keep the next from being
    // called.
    EXPECT_EQ(after, 1);
    // The single call is the no-fill toast, proof that messages are still dispatched after two
    // failures.
    EXPECT_EQ(Calls().size(), 1u);
    expectedErrors = 2;
}

TEST_F(VeltraBridgeTest, MessagesPostedFromOtherThreadsArriveInTheNextFrameInOrder) {
    std::vector<int> states;
    bridge->CBAdVideoState = [&](int s) { states.push_back(s); };
    std::thread poster([this] {
        for (int i = 1; i <= 50; ++i) {
            host->Post(R"({"Method":"CbAdVideoState","State":)" + std::to_string(i) + "}");
        }
    });
    // Once the thread has ended, all 50 messages have been posted and states is read without a
    // race. It is still empty because posting only queues; the callbacks run in the next frame.
    poster.join();
    EXPECT_TRUE(states.empty());
    RunFrames(1);
    ASSERT_EQ(states.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(states[i], i + 1);
}

}  // namespace
}  // namespace gg::Veltra::test

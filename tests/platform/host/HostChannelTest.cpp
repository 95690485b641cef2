// The incoming queue of the host channel and the recording host.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/host/RecordingHost.h"

namespace pf {
namespace {

// Order is checked for each poster on its own, since nothing fixes how the four threads
// interleave.
TEST(HostChannelTest, DrainHandsOverEveryPostOnceInEachThreadsOrder) {
    RecordingHost host;
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&host, t] {
            for (int i = 0; i < kEach; ++i) host.Post(std::to_string(t) + ":" + std::to_string(i));
        });
    }
    std::vector<std::string> got;
    // Drains while the posters are still running, so one drain may bring a few texts or none. The
    // loop ends only once 800 texts have come, so a lost post shows as a test that never finishes.
    while (got.size() < kThreads * kEach) {
        for (std::string& text : host.Drain()) got.push_back(std::move(text));
    }
    // Must come before the vector goes out of scope, because destroying a joinable std::thread
    // terminates the program.
    for (auto& p : posters) p.join();
    EXPECT_FALSE(host.HasIncoming());
    EXPECT_TRUE(host.Drain().empty());
    // next[t] is the number due from thread t: "2:17" passes only if 0 to 16 of thread 2 came
    // before it.
    std::vector<int> next(kThreads, 0);
    for (const std::string& text : got) {
        int t = std::stoi(text.substr(0, text.find(':')));
        int i = std::stoi(text.substr(text.find(':') + 1));
        EXPECT_EQ(i, next[t]++) << text;
    }
}

TEST(HostChannelTest, APostMadeWhileHandlingWaitsForTheNextDrain) {
    RecordingHost host;
    host.Post("a");
    auto first = host.Drain();
    host.Post("b");
    EXPECT_EQ(first, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(host.HasIncoming());
    EXPECT_EQ(host.Drain(), (std::vector<std::string>{"b"}));
}

TEST(RecordingHostTest, ListsCallsSinceTheLastTakeWithAbsentArgumentsAsNull) {
    RecordingHost host;
    host.CallStatic(1, "AppLogo", {});
    host.CallStatic(2, "AppAnaly", {"GameOverPlay", std::nullopt});
    EXPECT_EQ(host.TakeCallsJson().dump(),
              R"([{"args":[],"method":"AppLogo","seq":1},)"
              R"({"args":["GameOverPlay",null],"method":"AppAnaly","seq":2}])");
    // Taking the calls also empties the list, so the take below holds call 3 alone.
    EXPECT_TRUE(host.Calls().empty());
    host.CallStatic(3, "AppToast", {"金币不足", "0"});
    EXPECT_EQ(host.TakeCalls(), (std::vector<HostCall>{{3, "AppToast", {"金币不足", "0"}}}));
    EXPECT_TRUE(host.Drain().empty());  // it answers nothing by itself
}

TEST(HostChannelCurrentTest, HoldsTheInstalledChannelUntilReplaced) {
    auto host = std::make_shared<RecordingHost>();
    HostChannel::SetCurrent(host);
    EXPECT_EQ(HostChannel::Current(), host);
    // The current channel is static and would outlive this test, so it is put back to none.
    HostChannel::SetCurrent(nullptr);
    EXPECT_EQ(HostChannel::Current(), nullptr);
}

}  // namespace
}  // namespace pf

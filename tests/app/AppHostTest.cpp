// Which host SDK stand-in a run gets, and the simulator's overlay and exit.
#include "app/AppHost.h"

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "hostsim/HostSimulator.h"
#include "platform/Runtime.h"
#include "platform/host/HostChannel.h"
#include "platform/host/RecordingHost.h"

namespace app {
namespace {

// A command line, and whether the run it starts should record host calls (true) or simulate the
// host (false).
struct Choice {
    std::vector<std::string> args;
    bool records;
};

class AppHostTest : public testing::TestWithParam<Choice> {};

TEST_P(AppHostTest, RecordsForTheDriverAndSimulatesOtherwiseUnlessToldSo) {
    std::string error;
    std::optional<Options> options = CommandLine::Parse(GetParam().args, error);
    ASSERT_TRUE(options) << error;
    pf::Runtime rt;
    {
        // The inner scope destroys the host while the runtime is still alive, so the check after
        // it sees what the host's end leaves behind.
        AppHost host(*options, rt, testing::TempDir());
        std::shared_ptr<pf::HostChannel> current = pf::HostChannel::Current();
        EXPECT_EQ(std::dynamic_pointer_cast<pf::RecordingHost>(current) != nullptr,
                  GetParam().records);
        EXPECT_EQ(std::dynamic_pointer_cast<hostsim::HostSimulator>(current) != nullptr,
                  !GetParam().records);
        EXPECT_EQ(host.Recording() != nullptr, GetParam().records);
    }
    EXPECT_EQ(pf::HostChannel::Current(), nullptr) << "a finished run leaves no host behind";
}

// The second and fourth rows differ by an explicit sim host, which must win over the recording
// that --driver alone brings. A screenshot run simulates like a plain one.
INSTANTIATE_TEST_SUITE_P(Runs, AppHostTest,
                         testing::Values(Choice{{}, false}, Choice{{"--driver"}, true},
                                         Choice{{"--host", "record"}, true},
                                         Choice{{"--driver", "--host", "sim"}, false},
                                         Choice{{"--screenshot", "x.png"}, false}));

TEST(AppHostOverlayTest, TheSimulatorDrawsOverTheSceneAndLeavesWhenThePlayerAgrees) {
    std::string error;
    pf::Runtime rt;
    AppHost host(*CommandLine::Parse({}, error), rt, testing::TempDir());
    int quits = 0;
    // The callback is what would end the run; here it counts calls, so a second quit would show.
    host.AddOverlay(rt, [&quits] { ++quits; });
    EXPECT_NE(rt.scene.FindByName("HostSimOverlay"), nullptr);
    auto sim = std::dynamic_pointer_cast<hostsim::HostSimulator>(pf::HostChannel::Current());
    ASSERT_NE(sim, nullptr);
    // The game asks to exit first, then the player's yes arrives; the callback must have run once
    // after both.
    sim->CallStatic(1, "AppGameExit", {});
    sim->AnswerExit(true);
    EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace app

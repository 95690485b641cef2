#include <gtest/gtest.h>

#include "platform/backend/headless/VirtualClock.h"
#include "platform/backend/sdl/FramePacer.h"

namespace pf {
namespace {

TEST(VirtualClockTest, FramesFallOnAFixedGridWhateverTheSteps) {
    struct Case {
        std::vector<double> steps;
        int frames;
    } cases[] = {
        {{1.0}, 45},
        {{0.5, 0.5}, 45},
        {std::vector<double>(45, 1.0 / 45), 45},
        {{0.01, 0.01, 0.01}, 1},
        {{0.0, -3.0}, 0},
    };
    for (const Case& c : cases) {
        VirtualClock clock(1.0 / 45);
        int frames = 0;
        for (double s : c.steps) frames += clock.Advance(s);
        EXPECT_EQ(frames, c.frames) << c.steps.size() << " steps";
    }
}

TEST(VirtualClockTest, OneFrameAdvancesOneFrameOfTimeAndKeepsTheGrid) {
    VirtualClock clock(0.1);
    clock.Advance(0.05);
    clock.AdvanceOneFrame();
    EXPECT_NEAR(clock.Now(), 0.15, 1e-9);
    EXPECT_EQ(clock.Advance(0.05), 1);  // the frame due at 0.2
}

TEST(FramePacerTest, FramesKeepTheirGridAndAStallStartsAFreshOne) {
    FramePacer pacer;
    pacer.SetRate(50);
    EXPECT_DOUBLE_EQ(pacer.WaitTime(10.0), 0);
    pacer.BeginFrame(10.0);
    EXPECT_NEAR(pacer.WaitTime(10.005), 0.015, 1e-9);
    // A frame that starts late does not push the next one back.
    EXPECT_NEAR(pacer.BeginFrame(10.025), 0.025, 1e-9);
    EXPECT_NEAR(pacer.WaitTime(10.025), 0.015, 1e-9);
    // After a stall the next frame is one period away, not a burst.
    pacer.BeginFrame(12.0);
    EXPECT_NEAR(pacer.WaitTime(12.0), 0.02, 1e-9);
}

TEST(FramePacerTest, AnUnsetRateMeansSixty) {
    FramePacer pacer;
    pacer.SetRate(-1);
    EXPECT_DOUBLE_EQ(pacer.Period(), 1.0 / 60);
}

}  // namespace
}  // namespace pf

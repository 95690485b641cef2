/*
 * Feeds an SdlInput hand-made coordinates and events, without opening a window, and checks the
 * pixels and results it returns.
 */
#include "platform/backend/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include "platform/Runtime.h"

namespace pf {
namespace {

TEST(SdlInputTest, WindowPointsBecomeBottomLeftPixelsOnHighDpiScreens) {
    SdlInput input;
    // 540 x 960 points map to 1080 x 1920 pixels, a scale of 2, and y flips: point (10, 20) gives
    // (20, 1920 - 40).
    input.SetView({540, 960, 1080, 1920});
    EXPECT_EQ(input.FromWindowPoint(10, 20), Vec2(20, 1880));
    EXPECT_EQ(input.FromTouch(0.25f, 0.25f), Vec2(270, 1440));
}

TEST(SdlInputTest, SyntheticMouseEventsOfATouchAreLeftToTheFingerPath) {
    Runtime rt;
    SdlInput input;
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_EQ(input.Handle(e, rt), SdlInput::Result::None);
    e.button.which = 0;
    EXPECT_EQ(input.Handle(e, rt), SdlInput::Result::Input);
    EXPECT_EQ(input.Handle(e, rt), SdlInput::Result::None);  // already down
}

}  // namespace
}  // namespace pf

// A screen that keeps its pixels holds the picture between frames; the probe
// pixel's mark checks that on every frame while the screen is new to the
// picture, then on one frame in KeptPicture::kRecheckFrames, and again on
// every frame after a discard.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/backend/sdl/KeptPicture.h"
#include "platform/backend/sdl/SdlLibraries.h"
#include "platform/backend/sdl/SolidFill.h"
#include "platform/core/Log.h"

namespace pf {
namespace {

constexpr int kSize = 8;
constexpr Uint32 kPicture = 0xFF203040;

class KeptPictureTest : public testing::Test {
  protected:
    KeptPictureTest() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        solid_ = std::make_unique<SolidFill>(renderer_);
        picture_ = std::make_unique<KeptPicture>(renderer_, SDL_PIXELFORMAT_ARGB8888, *solid_);
    }
    ~KeptPictureTest() override {
        picture_.reset();
        solid_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // One frame: drawn whole when there is no picture, nothing else changes.
    void Frame() {
        ASSERT_TRUE(picture_->Begin(kSize, kSize));
        if (!picture_->HasPicture()) {
            SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer_, 0x20, 0x30, 0x40, 0xFF);
            SDL_RenderClear(renderer_);
        }
        picture_->End(!picture_->HasPicture());
        SDL_RenderPresent(renderer_);
        ++frames_;
    }
    Uint32 Probe() const { return static_cast<const Uint32*>(surface_->pixels)[0]; }
    // What a screen that lost its pixels shows.
    void Scribble() { SDL_FillRect(surface_, nullptr, 0xFFC000C0); }
    // Whether the frame just ended left a mark for the next one to check.
    bool Marked() const { return Probe() != kPicture; }

    SdlLibraries libraries_{false};
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SolidFill> solid_;
    std::unique_ptr<KeptPicture> picture_;
    unsigned frames_ = 0;
};

TEST_F(KeptPictureTest, AScreenThatKeepsItsPixelsIsCheckedFirstOnEveryFrameThenNowAndThen) {
    const unsigned total = 3 * KeptPicture::kRecheckFrames + 1;
    for (unsigned n = 1; n <= total; ++n) {
        Frame();
        bool checked = n < KeptPicture::kCheckedFrames || n % KeptPicture::kRecheckFrames == 0;
        EXPECT_EQ(Marked(), checked) << "frame " << n;
        // The mark sits in the low bits only.
        EXPECT_EQ((Probe() ^ kPicture) & 0xFFFEFEFE, 0u) << "frame " << n;
    }
    EXPECT_TRUE(picture_->OnScreen());
}

TEST_F(KeptPictureTest, AScreenThatStartsLosingItsPixelsIsCaughtAtTheNextCheck) {
    LogCapture log;
    const unsigned keeping = KeptPicture::kCheckedFrames + 4;
    for (unsigned n = 0; n < keeping; ++n) Frame();
    unsigned lost = 0;
    while (picture_->OnScreen() && lost <= KeptPicture::kRecheckFrames) {
        Scribble();
        Frame();
        ++lost;
    }
    EXPECT_FALSE(picture_->OnScreen());
    EXPECT_EQ(frames_, KeptPicture::kRecheckFrames + 1) << "caught at the frame after the check";
    EXPECT_EQ(log.Count(LogLevel::Info), 1);
}

TEST_F(KeptPictureTest, AfterADiscardEveryFrameIsCheckedAgain) {
    for (unsigned n = 0; n < KeptPicture::kCheckedFrames + 4; ++n) Frame();
    ASSERT_FALSE(Marked());
    picture_->Discard();
    Frame();
    EXPECT_TRUE(Marked());
    Scribble();
    Frame();
    EXPECT_FALSE(picture_->OnScreen());
}

}  // namespace
}  // namespace pf
